#pragma once
// The clock panel, as the other windows reach it: the help window hides and
// shows it.

class ClockPanel {
public:
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;

protected:
    ~ClockPanel() = default;
};
