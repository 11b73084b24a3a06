#pragma once
// What a window may ask of the main window: the shared state, the services,
// the workspace that holds the child windows, the roller of the current mode,
// and the other windows, loaded on their first reference.

class Form;
class QMdiArea;
class SuccessWindow;
struct Module1;
struct Services;

class Shell {
public:
    virtual Module1 &state() = 0;
    virtual Services &services() = 0;
    virtual QMdiArea *workspace() = 0;

    // The roller of the current mode (by mnuSingle's mark).
    virtual Form &rollerOfCurrentMode() = 0;
    // The largest number of sides the roller in use can roll now; 0 when
    // unknown.
    virtual int largestRollerSides() = 0;

    // frmSuccessTest, loaded at the first call and never unloaded.
    virtual SuccessWindow &frmSuccessTest() = 0;
    // The success test window if it has been loaded, else null.
    virtual SuccessWindow *loadedSuccessTest() = 0;

protected:
    ~Shell() = default;
};
