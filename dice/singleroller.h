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

    void cmdRoll_Click() override;
    void cmdClear_Click() override;
    int largestSides() const override { return v.dieSides; }

private:
    explicit SingleRoller(Shell &shell);
    void Form_Load() override;
    // opt4_Click to opt100_Click: one handler for the six fixed sizes.
    void optFixed_Click(qint16 sides);
    void optOther_Click();
    void Label2_Click();

    TextBox *txtDiceNum, *txtDiceSides;
    QButtonGroup *m_sizes;
};
