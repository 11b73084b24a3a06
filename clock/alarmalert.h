#pragma once
// frmTimeUp: the alarm alert. A dark red window over the whole screen on
// which the alarm message bounces from edge to edge, beeping on every tick,
// until the player clicks the background or presses a key.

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
    // Brings the open alert forward again, as it is.
    void showAgain();

    const bounce::State &bounceState() const { return m_bounce; }

Q_SIGNALS:
    void unloaded();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    AlarmAlert(Shell &shell, QWidget *owner);
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    void Form_Click();
    void Form_KeyPress();
    void unload();

    Shell &m_shell;
    Timer *Timer2, *Timer1;
    ClickLabel *lblText;
    bounce::State m_bounce;
    bool m_unloaded = false;
};
