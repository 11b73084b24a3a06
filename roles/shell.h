#pragma once
// What a window may ask of the main window, which owns the windows: the
// shared state, the services, the workspace that holds the child windows, the
// roller of the current mode, the success test window, the clock panel, the
// alarm alert and help.

class ClockPanel;
class QMdiArea;
class QString;
class Roller;
class SuccessPanel;
struct Services;
struct SharedState;

class Shell {
public:
    virtual SharedState &state() = 0;
    virtual Services &services() = 0;
    virtual QMdiArea *workspace() = 0;

    // The roller of the current mode (the one the Options menu's mark names).
    virtual Roller &roller() = 0;

    // The success test window, loaded at the first call and never unloaded.
    virtual SuccessPanel &successPanel() = 0;
    // The same if it has been loaded, else null.
    virtual SuccessPanel *loadedSuccessPanel() = 0;

    // The clock panel while it is displayed, else null.
    virtual ClockPanel *clockPanel() = 0;
    // Shows the alarm alert: loaded with the alarm's message when it is not
    // open, else only brought forward as it is.
    virtual void showAlarmAlert() = 0;

    // Shows the help window: loaded (hiding the working windows) when it is
    // not open, else only brought forward.
    virtual void showHelp() = 0;
    // Opens the help picture page of that name in the workspace's top-left
    // corner, or moves it back there when it is open.
    virtual void openHelpPage(const QString &name) = 0;

protected:
    ~Shell() = default;
};
