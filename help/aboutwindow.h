#pragma once
// frmAbout: "About Cubeteer". The program's notes, where to write, a button
// to help and one back; a close from the window manager is Back.

#include "ui/form.h"

class Shell;

class AboutWindow : public Form {
    Q_OBJECT
public:
    // Creates the window, owned by `owner`, centred on the screen.
    static AboutWindow *load(Shell &shell, QWidget *owner);

    void openHelp();
    void goBack();

private:
    AboutWindow(Shell &shell, QWidget *owner);

    Shell &m_shell;
};
