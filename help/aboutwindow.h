#pragma once
// frmAbout: "About Cubeteer". The program's notes, where to write, a button
// to help and one back.

#include "platform/form.h"

class Shell;

class AboutWindow : public Form {
    Q_OBJECT
public:
    // Creates the window, owned by `owner`, centred on the screen.
    static AboutWindow *load(Shell &shell, QWidget *owner);

    void cmdHelp_Click();
    void cmdBack_Click();

Q_SIGNALS:
    void unloaded();

private:
    AboutWindow(Shell &shell, QWidget *owner);
    void unload();

    Shell &m_shell;
};
