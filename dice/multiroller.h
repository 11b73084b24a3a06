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

    void roll() override;
    void resetForm() override;
    int largestSides() const override;
    // Only the six-sided group re-rolls.
    bool rerollsSixes() const override;

    // The sizes in the fixed order Roll and Reset Form visit them; 101
    // stands for Other.
    static constexpr std::array<int, 7> sizes{4, 6, 8, 10, 20, 100, 101};

private:
    explicit MultiRoller(Shell &shell);
    void setDefaults() override;
    void sizeToggled(int index);
    void rollGroup(DieOutput out);

    // A ticked size that takes part in a roll: its count and sides.
    struct Group {
        qint16 dice;
        qint16 sides;
    };
    std::optional<Group> group(int index) const;

    // A size's tick box and count box, in the order of `sizes`.
    struct SizeBoxes {
        QCheckBox *ticked;
        TextBox *count;
    };
    std::array<SizeBoxes, sizes.size()> m_boxes;
    const SizeBoxes &boxes(int index) const;
    QCheckBox *tickBox(int index) const { return boxes(index).ticked; }
    TextBox *countBox(int index) const { return boxes(index).count; }
    TextBox *m_otherSidesBox;
};
