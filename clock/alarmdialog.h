#pragma once
// frmAlarm: "Alarm Set". The player picks an hour and a minute from their
// lists, AM or PM, and types the message; Ok stores the 24-hour time and the
// message and arms the one-shot alarm. Cancel only hides the dialog, and so
// does a close from the window manager.

#include "platform/form.h"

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

    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    void closeRequested() override { cmdCancel_Click(); }

private:
    AlarmDialog(Shell &shell, QWidget *owner);
    void Form_Load();
    // cboHour_Click and cboMins_Click do the same.
    void cbo_Click();
    void showTime(const QString &time);

    Shell &m_shell;
    QComboBox *cboHour, *cboMins;
    QRadioButton *optAM, *optPM;
    ClickLabel *lblTime;
    TextBox *txtMessage;
};
