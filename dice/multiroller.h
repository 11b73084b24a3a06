#pragma once
// frmMultCubeteer: the multiple-size roller. Several die sizes in one roll,
// each with its own count (Other with typed sides); the results list shows
// a group per size with its total.

#include <array>
#include <optional>

#include "dice/rollerwindow.h"

class MultiRoller : public RollerWindow {
    Q_OBJECT
public:
    // Creates the window in the workspace and runs its load handling.
    static MultiRoller *load(Shell &shell);

    void cmdRoll_Click() override;
    void cmdClear_Click() override;
    int largestSides() const override;

    // The sizes in the fixed order Roll and Reset Form visit them; 101
    // stands for Other.
    static constexpr std::array<int, 7> sizes{4, 6, 8, 10, 20, 100, 101};

private:
    explicit MultiRoller(Shell &shell);
    void Form_Load() override;
    void chkDieSide_Click(int index);
    void RollDiceGroup(DieLists &lists);

    // A ticked size that takes part in a roll: its count and sides.
    struct Group {
        qint16 dice;
        qint16 sides;
    };
    std::optional<Group> group(int index) const;

    QCheckBox *chkDieSide(int index) const;
    TextBox *txtDiceNum(int index) const;
    TextBox *txtOtherSide;
};
