#pragma once
// frmTimeUp: the alarm alert. A dark red window over the whole screen on
// which the alarm message bounces from edge to edge, beeping on every tick,
// until the player clicks the background or presses a key; a close from the
// window manager dismisses it the same way. It takes that click or key at
// any moment, even while a message or input box is open: it is modal over
// the whole program while it shows, and gives the keys back to the window
// the player was in when it goes.

#include "clock/bounce.h"
#include "platform/form.h"

class ClickLabel;
class Shell;
class Timer;

class AlarmAlert : public Form {
    Q_OBJECT
public:
    // Creates the alert, owned by `owner`, runs its load and shows it.
    static AlarmAlert *load(Shell &shell, QWidget *owner);
    // Brings the open alert forward again, as it is, and makes it active.
    void showAgain();

    const bounce::State &bounceState() const { return m_bounce; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeRequested() override { Form_Click(); }

private:
    AlarmAlert(Shell &shell, QWidget *owner);
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_Click();
    void Form_KeyPress();
    // The label as wide as laid out (wider only for a word longer than a
    // line) and as tall as the wrapped message, within the area it bounces
    // in; a message too long even for that ends with an ellipsis.
    void fitMessage(const QString &message);

    Shell &m_shell;
    Timer *Timer2, *Timer1;
    ClickLabel *lblText;
    QSize m_laidOut; // the label's size as laid out, in pixels
    bounce::State m_bounce;
    QPointer<QWidget> m_returnTo; // the window that was active before
};
