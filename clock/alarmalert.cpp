#include "clock/alarmalert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

constexpr int labelWidth = 2412, labelHeight = 612;

constexpr ControlRow controls[] = {
    {"lblText", Kind::Label, QT_TRANSLATE_NOOP("frmTimeUp", "Time up!"), 360, 360, labelWidth, labelHeight, nullptr, nullptr, Centred | WordWrap,
     nullptr, QT_TRANSLATE_NOOP("frmTimeUp", "Alarm message"), "MS Sans Serif,24"},
};

const QColor darkRed(192, 0, 0);

// The room the bounce leaves the label: the area less the bounds' margins
// (900 twips on the left, 360 on the other sides).
QSize roomIn(const QRect &area)
{
    return area.size() - QSize(twips::toPixels(bounce::leftBound + 360), twips::toPixels(bounce::topBound + 360));
}

} // namespace

AlarmAlert::AlarmAlert(Shell &shell, QWidget *owner)
    : Form(QStringLiteral("frmTimeUp"), owner), m_shell(shell),
      m_beepTimer(shell.services().timers.create(this, QStringLiteral("Timer2"))),
      m_moveTimer(shell.services().timers.create(this, QStringLiteral("Timer1")))
{
    // No title and no control box; a window of the main window's, which
    // desktops leave out of the task bar. Modal over the whole program, so
    // that a message or input box open under it does not keep the player's
    // click or key from it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setClientSize(5310, 3555);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    buildControls(this, controls);
    m_messageLabel = control<ClickLabel>(QStringLiteral("lblText"));
    QPalette p = palette();
    p.setColor(QPalette::Window, darkRed);
    p.setColor(QPalette::WindowText, darkRed);
    setPalette(p);
    setAutoFillBackground(true);
    QPalette lp = m_messageLabel->palette();
    lp.setColor(QPalette::Window, darkRed);
    lp.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_messageLabel->setPalette(lp);
    m_messageLabel->setAutoFillBackground(true);
    m_laidOut = m_messageLabel->size();
    m_messageLabel->setFixedSize(m_laidOut);
    // The window itself takes the keys: nothing on it can have the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_moveTimer, &Timer::timeout, this, &AlarmAlert::moveMessage);
    connect(m_beepTimer, &Timer::timeout, this, &AlarmAlert::beep);
}

AlarmAlert *AlarmAlert::load(Shell &shell, QWidget *owner)
{
    auto *w = new AlarmAlert(shell, owner);
    w->startRinging();
    w->showAgain();
    return w;
}

void AlarmAlert::showAgain()
{
    if (QWidget *active = QApplication::activeWindow(); active && active != this)
        m_returnTo = active;
    // An open menu or list would keep the mouse and the keys to itself.
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    // The whole available area even where no window manager maximises, so
    // that the window shows all of the area the message bounces in.
    setGeometry(m_shell.services().screen.availableGeometry(this));
    showMaximized();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void AlarmAlert::startRinging()
{
    m_moveTimer->start(1);
    m_beepTimer->start(1);
    m_bounce = bounce::State{};
    fitMessage(m_shell.state().alarmMessage);
    // A screen reader reads the whole message, even one shown cut.
    markAsAlert(this, m_shell.state().alarmMessage);
}

void AlarmAlert::fitMessage(const QString &message)
{
    const QSize most = roomIn(m_shell.services().screen.availableGeometry(this)).expandedTo(m_laidOut);
    const QFontMetrics fm(m_messageLabel->font());
    const int flags = int(m_messageLabel->alignment()) | Qt::TextWordWrap;
    int widestWord = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : message.split(blanks, Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fm.horizontalAdvance(word) + 1);
    const int width = std::clamp(widestWord, m_laidOut.width(), most.width());
    const auto needed = [&](const QString &t) { return fm.boundingRect(QRect(0, 0, width, 1 << 20), flags, t).size(); };
    const auto fits = [&](const QString &t) {
        const QSize s = needed(t);
        return s.width() <= width && s.height() <= most.height();
    };
    const auto cut = [&](qsizetype n) {
        QString t = message.left(n);
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t + QChar(0x2026);
    };
    QString shown = message;
    if (!fits(shown)) {
        // The longest beginning that fits with the ellipsis after it.
        qsizetype lo = 0, hi = message.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (fits(cut(mid)))
                lo = mid;
            else
                hi = mid - 1;
        }
        shown = cut(lo);
    }
    m_messageLabel->setText(shown);
    // A message taller than the room takes all of it.
    const int height = needed(message).height() > most.height() ? most.height() : needed(shown).height();
    m_messageLabel->setFixedSize(width, std::clamp(height, m_laidOut.height(), most.height()));
}

void AlarmAlert::moveMessage()
{
    // The area a maximised window without a title shows: the screen less
    // the desktop's panels. The label as laid out keeps its exact figures.
    const QRect area = m_shell.services().screen.availableGeometry(this);
    const QSizeF label(m_messageLabel->width() == m_laidOut.width() ? labelWidth : twips::fromPixels(m_messageLabel->width()),
                       m_messageLabel->height() == m_laidOut.height() ? labelHeight : twips::fromPixels(m_messageLabel->height()));
    const bounce::Bounds bounds =
        bounce::boundsFor(QSizeF(twips::fromPixels(area.width()), twips::fromPixels(area.height())), label);
    RandomSource &random = m_shell.services().random;
    random.reseedFromClock();
    const int step = bounce::stepFor(m_bounce.heading, random.next());
    bounce::traverse(m_bounce, bounds, step);
    m_messageLabel->move(twips::toPixels(m_bounce.left), twips::toPixels(m_bounce.top));
}

void AlarmAlert::beep() { m_shell.services().beeper.beep(); }

void AlarmAlert::mouseReleaseEvent(QMouseEvent *e)
{
    // A click on the message goes to the label, which does nothing with it.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint()))
        dismiss();
}

void AlarmAlert::keyPressEvent(QKeyEvent *e)
{
    if (e->text().isEmpty()) {
        Form::keyPressEvent(e);
        return;
    }
    dismiss();
}

void AlarmAlert::hideEvent(QHideEvent *e)
{
    Form::hideEvent(e);
    // Gone for good: the box the player was answering, say, takes the keys
    // again, with its text and focus as they were.
    if (isUnloaded() && m_returnTo && m_returnTo->isVisible())
        m_returnTo->activateWindow();
}

void AlarmAlert::dismiss()
{
    if (isUnloaded())
        return;
    Beeper &beeper = m_shell.services().beeper;
    beeper.hush();
    beeper.beep();
    unload();
}
