#pragma once
// frmMDIMain: the main window, its menu bar and the workspace that holds the
// child windows.
//
// How a roll, an alarm and help travel through the windows, and where each
// part lives: the README's overview.

#include <QMainWindow>

#include "clock/alarmalert.h"
#include "clock/alarmdialog.h"
#include "clock/clockwindow.h"
#include "dice/rollerwindow.h"
#include "help/aboutwindow.h"
#include "help/helpwindow.h"
#include "help/picturepage.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"
#include "success/successwindow.h"

class QMdiArea;
class SplashWindow;
class WorkspaceGrowth;

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit MainWindow(Services &services);
    ~MainWindow() override;

    // Start-up: shows the splash window, whose unloading loads this window.
    SplashWindow *startUp();

    // Shows the main window and opens the single-size roller in it.
    void open();

    SharedState &state() override { return m_state; }
    Services &services() override { return m_services; }
    QMdiArea *workspace() override { return m_workspace; }
    Roller &roller() override;
    SuccessPanel &successPanel() override;
    SuccessPanel *loadedSuccessPanel() override;
    ClockPanel *clockPanel() override;
    void showAlarmAlert() override;
    void showHelp() override;
    void openHelpPage(const QString &name) override;

    // The windows as they are, for tests and tools; null when not loaded.
    RollerWindow *rollerWindow() const { return m_roller; }
    SuccessWindow *successWindow() const { return m_successTest; }
    ClockWindow *clockWindow() const { return m_clock; }
    AlarmDialog *alarmDialog() const { return m_alarm; }
    AlarmAlert *alarmAlert() const { return m_alert; }
    HelpWindow *helpWindow() const { return m_help; }
    AboutWindow *aboutWindow() const { return m_about; }
    PicturePage *helpPage(const QString &name) const { return m_pages.value(name); }

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void rollDice();
    void clearResults();
    void resetForm();
    void quit();
    void useSingleRoller();
    void useMultiRoller();
    void snapWindows();
    void toggleClock();
    // However the clock panel went (Display Clock, a close from outside),
    // the menu says it is gone.
    void clockUnloaded();
    void showAlarmDialog();
    void showAbout();
    // Back from help: the place and size this window had before help
    // opened, unless the player moved or resized it meanwhile.
    void helpReturned();
    // The items that act on the working windows, greyed with their keys
    // dead while help hides those windows.
    void enableWorkingItems(bool enabled);
    // Back from help: the main window active, the focus in the control the
    // player left for help.
    void returnFocus();
    // The menu titles yield the letters the window in use claims.
    void refreshAccessKeys();
    QAction *item(const char *name) const;
    // True when the program ends; false when the player stays.
    bool askToQuit();

    enum class Mode { Single, Multiple };
    // Loads the roller of the chosen mode where the one in use stands,
    // carries the success test along and unloads the old roller.
    void switchMode(Mode mode);
    RollerWindow *loadRoller(Mode mode);

    Services &m_services;
    SharedState m_state;
    QMdiArea *m_workspace;
    WorkspaceGrowth *m_growth;
    Mode m_mode = Mode::Single;
    // Each window while it is loaded, else null.
    Loaded<RollerWindow> m_roller; // the roller of the current mode
    Loaded<SuccessWindow> m_successTest;
    Loaded<ClockWindow> m_clock;
    Loaded<AlarmDialog> m_alarm;
    Loaded<AlarmAlert> m_alert;
    Loaded<HelpWindow> m_help;
    Loaded<AboutWindow> m_about;
    QHash<QString, Loaded<PicturePage>> m_pages;
    QRect m_beforeHelp; // outer frame's corner, client size
    QPointer<QWidget> m_focusBeforeHelp; // the control the player was in
};
