#pragma once
// The clock panel, as the other windows reach it: the help window hides and
// shows it.

class Form;

class ClockPanel {
public:
    virtual Form &form() = 0;

protected:
    ~ClockPanel() = default;
};
