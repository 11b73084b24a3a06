#pragma once
// frmCubeteer: the single-size roller. One die size per roll (4, 6, 8, 10,
// 20, 100 or Other with typed sides) and a dice count.

#include "dice/rollerwindow.h"

class QButtonGroup;

class SingleRoller : public RollerWindow {
    Q_OBJECT
public:
    // Creates the window in the workspace and runs its load handling.
    static SingleRoller *load(Shell &shell);

    void roll() override;
    void resetForm() override;
    int largestSides() const override { return variables().dieSides; }
    // The box may stay ticked, disabled, after the sides box changed: it
    // still re-rolls a six of any die.
    bool rerollsSixes() const override;

private:
    explicit SingleRoller(Shell &shell);
    // One handler for the six fixed sizes.
    void chooseFixedSize(qint16 sides);
    void chooseOtherSize();
    void focusCount();

    TextBox *m_countBox, *m_sidesBox;
    QButtonGroup *m_sizes;
};
