#pragma once
// frmHelp: "Cubeteer Help". Opening it hides the working windows (the
// roller in use, the success test window while its box is ticked, the clock
// panel while it is displayed); its six buttons open the picture pages;
// Return, or its close box, brings the working windows back and closes it.

#include "ui/form.h"

class Shell;

class HelpWindow : public Form {
    Q_OBJECT
public:
    // Creates the window, owned by `owner`, and runs its load handling,
    // which shows it.
    static HelpWindow *load(Shell &shell, QWidget *owner);

    void returnToProgram();

protected:
    // The close box does what Return does: closing help must never leave
    // the player with an empty main window.
    void closeRequested() override { returnToProgram(); }

private:
    HelpWindow(Shell &shell, QWidget *owner);
    // Hides the roller, the success test window and the clock panel, and
    // shows help in front.
    void hideWorkingWindows();

    Shell &m_shell;
};
