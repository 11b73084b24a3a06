#include "clock/clockwindow.h"

#include <QEvent>
#include <QGroupBox>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "ui/controls.h"
#include "ui/placement.h"
#include "platform/services.h"
#include "platform/textservices.h"
#include "platform/twips.h"
#include "roles/roller.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

constexpr ControlRow controls[] = {
    {"fraTime", Kind::Frame, QT_TRANSLATE_NOOP("frmTime", "Current Time"), 120, 0, 3972, 852, nullptr, nullptr, Plain, nullptr, nullptr,
     "Comic Sans MS,7.5"},
    {"lblTime", Kind::Label, QT_TRANSLATE_NOOP("frmTime", "Saturday  23:33:33"), 90, 240, 3795, 525, "fraTime", nullptr, Centred | Quiet, nullptr,
     QT_TRANSLATE_NOOP("frmTime", "Current time"), "Comic Sans MS,18,bold"},
};

constexpr double largestPoints = 18, smallestPoints = 9;

} // namespace

ClockWindow::ClockWindow(Shell &shell)
    : Form(QStringLiteral("frmTime")), m_shell(shell),
      m_tickTimer(shell.services().timers.create(this, QStringLiteral("Timer1")))
{
    setWindowTitle(QStringLiteral(" "));
    setClientSize(4230, 975);
    buildControls(this, controls);
    m_timeFrame = control<QGroupBox>(QStringLiteral("fraTime"));
    m_timeLabel = control<QLabel>(QStringLiteral("lblTime"));
    // Nothing here takes the focus: the panel hands it back to the roller.
    setFocusPolicy(Qt::NoFocus);
    connect(m_tickTimer, &Timer::timeout, this, &ClockWindow::tick);
}

ClockWindow *ClockWindow::load(Shell &shell)
{
    auto *w = new ClockWindow(shell);
    QMdiSubWindow *sub = w->openAsChild(shell.workspace(), {ChildFrame::Sizable});
    // The label's width never goes below nothing.
    sub->setMinimumWidth(twips::toPixels(645));
    connect(shell.workspace(), &QMdiArea::subWindowActivated, w, [w](QMdiSubWindow *active) {
        if (active && active == w->subWindow())
            w->handFocusBack();
    });
    w->placeUnderRoller();
    return w;
}

void ClockWindow::placeUnderRoller()
{
    m_tickTimer->start(1);
    const Form &roller = m_shell.roller().form();
    const TwipsPlace below = belowOf(roller);
    moveTwips(below.left, below.top, roller.widthTwips(), 852);
}

void ClockWindow::resizeEvent(QResizeEvent *e)
{
    Form::resizeEvent(e);
    fitToWidth();
    // After Qt has finished with the size, the roller has the focus again.
    QTimer::singleShot(0, this, &ClockWindow::handFocusBack);
}

// Shown again after help, the panel has not changed size: the focus stays
// where the player left it, in the success test window say.
void ClockWindow::showEvent(QShowEvent *e)
{
    Form::showEvent(e);
    fitToWidth();
}

void ClockWindow::fitToWidth()
{
    if (!subWindow())
        return;
    const float outer = widthTwips();
    const float frame = outer - 408.0f;
    const float label = frame - 237.0f;
    m_timeFrame->resize(twips::toPixels(frame), m_timeFrame->height());
    m_timeLabel->resize(twips::toPixels(label), m_timeLabel->height());
    fitCaption();
    if (heightTwips() != pinnedHeight && !m_resizing) {
        // Raises this handling again, nested; it finds the height pinned.
        m_resizing = true;
        moveTwips(leftTwips(), topTwips(), outer, pinnedHeight);
        m_resizing = false;
    }
}

void ClockWindow::handFocusBack()
{
    QMdiSubWindow *roller = m_shell.roller().form().subWindow();
    if (roller && roller->isVisible())
        m_shell.workspace()->setActiveSubWindow(roller);
}

void ClockWindow::tick()
{
    // A thousand ticks a second, but the texts change once a second and
    // once a minute: each is written out again only then.
    const QDateTime now = m_shell.services().clock.now();
    const qint64 second = now.date().toJulianDay() * 86400 + now.time().msecsSinceStartOfDay() / 1000;
    if (second != m_shownSecond) {
        m_shownSecond = second;
        m_timeLabel->setText(text::formatWeekday(now.date()) + QStringLiteral("  ") + text::formatLongTime(now.time()));
    }
    const QTime again = m_shell.services().clock.now().time();
    const int minute = again.msecsSinceStartOfDay() / 60000;
    if (minute != m_minute) {
        m_minute = minute;
        m_hourMinute = text::formatHourMinute(again);
    }
    SharedState &state = m_shell.state();
    if (state.alarmTime == m_hourMinute && state.alarmArmed) {
        m_shell.services().beeper.beep(Sound::AlarmElapsed);
        m_shell.showAlarmAlert();
        state.alarmArmed = false;
    }
}

void ClockWindow::fitCaption()
{
    // The widest caption the locale can show: every weekday with a
    // two-digit hour, the widest digit everywhere else and either designator.
    QFont font = m_timeLabel->font();
    const auto widest = [&](const QFontMetrics &fm) {
        QChar digit = u'0';
        for (char16_t d = u'1'; d <= u'9'; ++d)
            if (fm.horizontalAdvance(QChar(d)) > fm.horizontalAdvance(digit))
                digit = QChar(d);
        const QString dd(2, digit);
        const QLocale locale;
        int w = 0;
        for (int day = 1; day <= 7; ++day)
            for (const QString &ampm : {locale.amText(), locale.pmText()})
                for (const QString &hour : {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")})
                    w = std::max(w, fm.horizontalAdvance(locale.dayName(day) + QStringLiteral("  ") + hour + u':'
                                                         + dd + u':' + dd + u' ' + ampm));
        return w;
    };
    const int room = m_timeLabel->contentsRect().width() - 4;
    double points = largestPoints;
    font.setPointSizeF(points);
    while (points > smallestPoints && widest(QFontMetrics(font)) > room) {
        points -= 0.5;
        font.setPointSizeF(points);
    }
    if (font != m_timeLabel->font())
        m_timeLabel->setFont(font);
}
