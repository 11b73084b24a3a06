#pragma once
// frmMDIMain: the main window, its menu bar and the workspace that holds the
// child windows.
//
// How things travel through the windows:
// - A roll: "Roll Dice", Enter or F2 (Action > Roll calls the roller's
//   cmdRoll_Click) -> the roller checks its sides and count -> the roll
//   engine draws every die, re-rolls sixes, lists it and, while the success
//   box is ticked, sorts it against the target of frmSuccessTest -> the
//   running total with the modifier counted once -> the success summary.
// - Entry boxes check every change at once and ask again through an input
//   box until the text passes; leaving a box runs its leave check.
// - Quitting: the close box or Action > Exit asks "Are you sure you wish to
//   quit?"; Yes ends the program at once.

#include <QMainWindow>
#include <QPointer>

#include "module1.h"
#include "shell.h"
#include "singleroller.h"
#include "successwindow.h"

class QMdiArea;
class SplashWindow;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit MainWindow(Services &services);
    ~MainWindow() override;

    // Start-up: shows the splash window, whose unloading loads this window.
    SplashWindow *startUp();

    // Shows the main window; its load opens the single-size roller.
    void MDIForm_Load();

    Module1 &state() override { return m_state; }
    Services &services() override { return m_services; }
    QMdiArea *workspace() override { return m_workspace; }
    Form &rollerOfCurrentMode() override;
    int largestRollerSides() override;
    SuccessWindow &frmSuccessTest() override;
    SuccessWindow *loadedSuccessTest() override { return m_successTest; }

    SingleRoller *frmCubeteer() const { return m_single; }
    // The roller mode's check marks.
    bool singleChecked() const;    // mnuSingle
    bool multiplesChecked() const; // mnuMultiples

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void createMenus();
    QAction *item(const char *name) const;
    void mnuRoll_Click();
    void mnuClear_Click();
    void mnuReset_Click();
    void mnuExit_Click();
    bool MDIForm_Unload();

    Services &m_services;
    Module1 m_state;
    QMdiArea *m_workspace;
    QPointer<SingleRoller> m_single;
    QPointer<SuccessWindow> m_successTest;
};
