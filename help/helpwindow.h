#pragma once
// frmHelp: "Cubeteer Help". Opening it hides the working windows (the
// roller in use, the success test window while its box is ticked, the clock
// panel while it is displayed); its six buttons open the picture pages;
// Return, or its close box, brings the working windows back and closes it.

#include "platform/form.h"

class Shell;

class HelpWindow : public Form {
    Q_OBJECT
public:
    // Creates the window, owned by `owner`, and runs its load handling,
    // which shows it.
    static HelpWindow *load(Shell &shell, QWidget *owner);

    void cmdReturn_Click();

Q_SIGNALS:
    // Return (or the close box) has brought the working windows back.
    void returned();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    HelpWindow(Shell &shell, QWidget *owner);
    void Form_Load();

    Shell &m_shell;
    bool m_returned = false;
};
