#pragma once
// The roller of the current mode, as the main window's menus and the other
// windows reach it.

class Form;

class Roller {
public:
    // Its window: its place in twips, focused.
    virtual Form &form() = 0;
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;

    // What its buttons do: Roll Dice, Clear Results, Reset Form.
    virtual void roll() = 0;
    virtual void clearResults() = 0;
    virtual void resetForm() = 0;

    // Its "Perform success test?" box. Ticking it from here raises the box's
    // click handling, as a player's click would.
    virtual bool successTicked() const = 0;
    virtual void setSuccessTicked(bool ticked) = 0;

    // The most sides a die it would roll now can have; below 2 when it rolls
    // no usable size.
    virtual int largestSides() const = 0;
    // Its reroll box is ticked and a die it would roll now can show a six
    // to re-roll.
    virtual bool rerollsSixes() const = 0;

protected:
    ~Roller() = default;
};
