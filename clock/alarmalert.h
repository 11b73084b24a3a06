#pragma once
// frmTimeUp: the alarm alert. A dark red window over the whole screen on
// which the alarm message bounces from edge to edge, beeping on every tick,
// until the player clicks the background or presses a key; a close from the
// window manager dismisses it the same way. It takes that click or key at
// any moment, even while a message or input box is open: it is modal over
// the whole program while it shows, and gives the keys back to the window
// the player was in when it goes.

#include "clock/bounce.h"
#include "ui/form.h"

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
    void closeRequested() override { dismiss(); }

private:
    AlarmAlert(Shell &shell, QWidget *owner);
    void startRinging();
    void moveMessage();
    void beep();
    // A click on the background or a key: a beep, and the alert goes.
    void dismiss();
    // The label as wide as laid out (wider only for a word longer than a
    // line) and as tall as the wrapped message, within the area it bounces
    // in; a message too long even for that ends with an ellipsis.
    void fitMessage(const QString &message);

    Shell &m_shell;
    Timer *m_beepTimer, *m_moveTimer;
    ClickLabel *m_messageLabel;
    QSize m_laidOut; // the label's size as laid out, in pixels
    bounce::State m_bounce;
    QPointer<QWidget> m_returnTo; // the window that was active before
};
