#pragma once
// frmMDIMain: the main window, its menu bar and the workspace that holds the
// child windows.
//
// Where things live, lowest first; an include only ever points down, and a
// window never includes another window's header:
// - platform/: the run-time services (text, numbers and times, clock, random
//   source, message and input boxes, beep, timers, screen) and the Qt
//   adapter: forms placed in twips, controls and menus built from tables,
//   text boxes with classic focus events, entry rules attached from rows.
// - logic without widgets, in the feature folders: dice/rollengine and
//   dice/modifier, success/summary, clock/alarmtime and clock/bounce.
// - roles/: the small interfaces windows reach each other through: Roller
//   (the roller in use), SuccessPanel (the success test window), ClockPanel,
//   Shell (this window: shared state, services, workspace, the roller in
//   use, the success panel, the clock panel, the alarm alert), and the
//   SharedState they all read.
// - windows: dice/ (RollerWindow, the base of both rollers, SingleRoller and
//   MultiRoller), success/ (SuccessWindow), clock/ (ClockWindow,
//   AlarmDialog, AlarmAlert), help/ (HelpWindow, PicturePage for all six
//   pages from help/pages, AboutWindow).
// - app/: this window, the splash window and main.cpp: the one place that
//   knows the concrete windows.
//
// How things travel through the windows:
// - A roll: "Roll Dice", Enter or F2 (Action > Roll calls the roller in
//   use) -> the roller checks its sides and count -> the roll engine draws
//   every die, re-rolls sixes, lists it and, while the success box is
//   ticked, sorts it by the success panel's target -> the running total with
//   the modifier counted once -> the success summary.
// - Entry boxes check every change at once and ask again through an input
//   box until the text passes; leaving a box runs its leave check.
// - An alarm: "Alarm Set" stores a 24-hour "hh:mm", the message and the
//   armed flag in the shared state -> every millisecond the clock panel
//   compares the time of day with it and, armed, beeps, shows the alarm
//   alert and disarms -> the alert bounces the message and beeps until a
//   click or a key.
// - Help: F1 shows the help window, which hides the working windows; its
//   buttons open the picture pages (made at build time from these very
//   windows by tools/helppictures); Return brings the working windows back.
// - Quitting: the close box or Action > Exit asks "Are you sure you wish to
//   quit?"; Yes ends the program at once.
// - Every window unloads through Form::unload(), whether by its own
//   handlers, a menu or a close from the window manager, which runs the
//   window's own way out (Form::closeRequested()): help returns, the alert is
//   dismissed, a picture page closes as its click does, the clock panel goes
//   as Display Clock takes it away, the success test window is hidden by
//   unticking its box, Alarm Set hides as Cancel does, About goes back, the
//   splash opens this window, and a roller asks the quit question.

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

class MainWindow : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit MainWindow(Services &services);
    ~MainWindow() override;

    // Start-up: shows the splash window, whose unloading loads this window.
    SplashWindow *startUp();

    // Shows the main window; its load opens the single-size roller.
    void MDIForm_Load();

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
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Grows this window, keeping its top-left corner and within the
    // screen's available area, until the child window lies inside the client
    // area. It never shrinks by itself.
    void holdChildWindow(const QMdiSubWindow *sub);

    void mnuRoll_Click();
    void mnuClear_Click();
    void mnuReset_Click();
    void mnuExit_Click();
    void mnuSingle_Click();
    void mnuMultiples_Click();
    void mnuSnap_Click();
    void mnuClock_Click();
    // However the clock panel went (Display Clock, a close from outside),
    // the menu says it is gone.
    void clockUnloaded();
    void mnuAlarm_Click();
    void mnuCubeteerHelp_Click();
    void mnuAbout_Click();
    // Back from help: the size this window had before help opened, unless
    // the player resized it meanwhile.
    void helpReturned();
    // The menu titles yield the letters the window in use claims.
    void refreshAccessKeys();
    QAction *item(const char *name) const;
    bool MDIForm_Unload();

    enum class Mode { Single, Multiple };
    // Loads the roller of the chosen mode where the one in use stands,
    // carries the success test along and unloads the old roller.
    void switchMode(Mode mode);
    RollerWindow *loadRoller(Mode mode);

    Services &m_services;
    SharedState m_state;
    QMdiArea *m_workspace;
    // Each window while it is loaded, else null.
    Loaded<RollerWindow> m_roller; // the roller of the current mode
    Loaded<SuccessWindow> m_successTest;
    Loaded<ClockWindow> m_clock;
    Loaded<AlarmDialog> m_alarm;
    Loaded<AlarmAlert> m_alert;
    Loaded<HelpWindow> m_help;
    Loaded<AboutWindow> m_about;
    QHash<QString, Loaded<PicturePage>> m_pages;
    QSize m_sizeBeforeHelp;
    QSize m_grownTo; // the size this window last grew to by itself
    // Where each child window last stood, the scrolling taken out: a child
    // that the workspace only scrolled has not moved.
    QHash<QObject *, QRect> m_childPlaces;
};
