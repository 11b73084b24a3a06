#pragma once
// frmAlarm: "Alarm Set". The player picks an hour and a minute from their
// lists, AM or PM, and types the message; Ok stores the 24-hour time and the
// message and arms the one-shot alarm. Cancel only hides the dialog, and so
// does a close from the window manager.

#include "ui/form.h"

class QComboBox;
class QRadioButton;
class ClickLabel;
class Shell;
class TextBox;

class AlarmDialog : public Form {
    Q_OBJECT
public:
    // Creates the dialog, owned by `owner`, and runs its load handling.
    static AlarmDialog *load(Shell &shell, QWidget *owner);

    void setAlarm();
    void cancel();

protected:
    void closeRequested() override { cancel(); }

private:
    AlarmDialog(Shell &shell, QWidget *owner);
    // The lists filled and the time preset from the time of day.
    void presetTime();
    // The hour and the minute chosen from their lists, shown as a time.
    void showChosenTime();
    void showTime(const QString &time);

    Shell &m_shell;
    QComboBox *m_hourBox, *m_minuteBox;
    QRadioButton *m_amOption, *m_pmOption;
    ClickLabel *m_timeFigure;
    TextBox *m_messageBox;
};
