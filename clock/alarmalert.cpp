#include "clock/alarmalert.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

// The label keeps this size whatever the message: what does not fit is not
// shown.
constexpr int labelWidth = 2412, labelHeight = 612;

constexpr ControlRow controls[] = {
    {"lblText", Kind::Label, "Time up!", 360, 360, labelWidth, labelHeight, nullptr, nullptr, Centred | WordWrap,
     nullptr, "Alarm message", "MS Sans Serif,24"},
};

const QColor darkRed(192, 0, 0);

} // namespace

AlarmAlert::AlarmAlert(Shell &shell, QWidget *owner)
    : Form(QStringLiteral("frmTimeUp"), owner), m_shell(shell),
      Timer2(shell.services().timers.create(this, QStringLiteral("Timer2"))),
      Timer1(shell.services().timers.create(this, QStringLiteral("Timer1")))
{
    // No title and no control box; a window of the main window's, which
    // desktops leave out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setClientSize(5310, 3555);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    buildControls(this, controls);
    lblText = control<ClickLabel>(QStringLiteral("lblText"));
    QPalette p = palette();
    p.setColor(QPalette::Window, darkRed);
    p.setColor(QPalette::WindowText, darkRed);
    setPalette(p);
    setAutoFillBackground(true);
    QPalette lp = lblText->palette();
    lp.setColor(QPalette::Window, darkRed);
    lp.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblText->setPalette(lp);
    lblText->setAutoFillBackground(true);
    lblText->setFixedSize(lblText->size());
    // The window itself takes the keys: nothing on it can have the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(Timer1, &Timer::timeout, this, &AlarmAlert::Timer1_Timer);
    connect(Timer2, &Timer::timeout, this, &AlarmAlert::Timer2_Timer);
}

AlarmAlert *AlarmAlert::load(Shell &shell, QWidget *owner)
{
    auto *w = new AlarmAlert(shell, owner);
    w->Form_Load();
    w->showAgain();
    return w;
}

void AlarmAlert::showAgain()
{
    // The whole available area even where no window manager maximises, so
    // that the window shows all of the area the message bounces in.
    setGeometry(m_shell.services().screen.availableGeometry(this));
    showMaximized();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void AlarmAlert::Form_Load()
{
    Timer1->start(1);
    Timer2->start(1);
    m_bounce = bounce::State{};
    lblText->setText(m_shell.state().alarmMessage);
}

void AlarmAlert::Timer1_Timer()
{
    // The area a maximised window without a title shows: the screen less
    // the desktop's panels.
    const QRect area = m_shell.services().screen.availableGeometry(this);
    const bounce::Bounds bounds = bounce::boundsFor(
        QSizeF(twips::fromPixels(area.width()), twips::fromPixels(area.height())), QSizeF(labelWidth, labelHeight));
    RandomSource &random = m_shell.services().random;
    random.reseedFromClock();
    const int step = bounce::stepFor(m_bounce.heading, random.next());
    bounce::traverse(m_bounce, bounds, step);
    lblText->move(twips::toPixels(m_bounce.left), twips::toPixels(m_bounce.top));
}

void AlarmAlert::Timer2_Timer() { m_shell.services().beeper.beep(); }

void AlarmAlert::mouseReleaseEvent(QMouseEvent *e)
{
    // A click on the message goes to the label, which does nothing with it.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint()))
        Form_Click();
}

void AlarmAlert::keyPressEvent(QKeyEvent *e)
{
    if (e->text().isEmpty()) {
        Form::keyPressEvent(e);
        return;
    }
    Form_KeyPress();
}

void AlarmAlert::Form_Click()
{
    m_shell.services().beeper.beep();
    unload();
}

void AlarmAlert::Form_KeyPress()
{
    m_shell.services().beeper.beep();
    unload();
}

void AlarmAlert::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Timer1->stop();
    Timer2->stop();
    hide();
    Q_EMIT unloaded();
    deleteLater();
}
