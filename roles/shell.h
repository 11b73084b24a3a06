#pragma once
// What a window may ask of the main window, which owns the windows: the
// shared state, the services, the workspace that holds the child windows, the
// roller of the current mode and the success test window.

class QMdiArea;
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

protected:
    ~Shell() = default;
};
