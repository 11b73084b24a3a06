/*
 * Rolls several dice sizes at once: each size in sizes, with 101 standing for Other, has a tick
 * box and a count box, and Other also has a sides box. Ticking a size enables its entry boxes
 * through sizeToggled, and the change and leave rows built in the constructor check what is typed.
 * roll screens every ticked size through group and passes the line and dice counts to roomFor. It
 * then unticks unusable sizes and lists each group through rollGroup, which works from the shared
 * roll variables set just before it.
 */
#include "dice/multiroller.h"

#include <QCheckBox>
#include <algorithm>
#include <QPushButton>

#include "platform/services.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

constexpr ControlRow controls[] = {
    {"fraDieSides", Kind::Frame, QT_TRANSLATE_NOOP("frmMultCubeteer", "Sides on the Die"), 240, 120, 2535, 1935},
    {"chkDieSide_4", Kind::Check, "&4", 240, 360, 495, 255, "fraDieSides"},
    {"txtDiceNum_4", Kind::Text, "", 720, 360, 375, 285, "fraDieSides", nullptr, Disabled, "32767", QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 4-sided dice")},
    {"chkDieSide_6", Kind::Check, "&6", 240, 720, 495, 255, "fraDieSides"},
    {"txtDiceNum_6", Kind::Text, "", 720, 720, 375, 285, "fraDieSides", nullptr, Disabled, "32767", QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 6-sided dice")},
    {"chkDieSide_8", Kind::Check, "&8", 240, 1080, 495, 255, "fraDieSides"},
    {"txtDiceNum_8", Kind::Text, "", 720, 1080, 375, 285, "fraDieSides", nullptr, Disabled, "32767", QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 8-sided dice")},
    {"chkDieSide_10", Kind::Check, "&10", 1320, 360, 495, 255, "fraDieSides"},
    {"txtDiceNum_10", Kind::Text, "", 1920, 360, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 10-sided dice")},
    {"chkDieSide_20", Kind::Check, "&20", 1320, 720, 495, 255, "fraDieSides"},
    {"txtDiceNum_20", Kind::Text, "", 1920, 720, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 20-sided dice")},
    {"chkDieSide_100", Kind::Check, "1&00", 1320, 1080, 615, 255, "fraDieSides"},
    {"txtDiceNum_100", Kind::Text, "", 1920, 1080, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of 100-sided dice")},
    {"chkDieSide_101", Kind::Check, QT_TRANSLATE_NOOP("frmMultCubeteer", "&Other"), 240, 1440, 735, 255, "fraDieSides"},
    {"txtOtherSide", Kind::Text, "", 960, 1440, 855, 285, "fraDieSides", nullptr, Disabled, "32767", QT_TRANSLATE_NOOP("frmMultCubeteer", "Other sides")},
    {"txtDiceNum_101", Kind::Text, "", 1920, 1440, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     QT_TRANSLATE_NOOP("frmMultCubeteer", "Count of Other dice")},
    {"chkSixes", Kind::Check, QT_TRANSLATE_NOOP("frmMultCubeteer", "Reroll &sixes?"), 960, 2160, 1215, 255, nullptr,
     QT_TRANSLATE_NOOP("frmMultCubeteer", "If you wish to re-roll sixes, click here"), CaptionLeft | BlackText},
    {"chkSuccess", Kind::Check, QT_TRANSLATE_NOOP("frmMultCubeteer", "&Perform success test?"), 480, 2520, 1935, 255, nullptr,
     QT_TRANSLATE_NOOP("frmMultCubeteer", "If you wish to perform a success test, click here"), CaptionLeft | BlackText},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("frmMultCubeteer", "&Modifiers:"), 480, 2880, 855, 255, nullptr, nullptr, Centred},
    {"txtBonus", Kind::Text, "0", 600, 3240, 615, 285, nullptr, QT_TRANSLATE_NOOP("frmMultCubeteer", "Enter any bonuses or modifiers here"), Plain,
     "-32767"},
    {"lblTotal", Kind::Label, QT_TRANSLATE_NOOP("frmMultCubeteer", "Total of rolls:"), 1440, 2880, 1095, 255, nullptr, nullptr, Centred},
    {"txtTotal", Kind::Figure, "", 1680, 3240, 615, 255, nullptr, nullptr, Bordered | Centred, nullptr,
     QT_TRANSLATE_NOOP("frmMultCubeteer", "Total of rolls"), nullptr, "lblTotal"},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("frmMultCubeteer", "Results:"), 3000, 120, 615, 255, nullptr, nullptr, Centred},
    // The widest lines: a group of the most dice of the most sides, and its
    // total, every die showing its most.
    {"lstResults", Kind::List, "", 3000, 360, 1335, 3180, nullptr, nullptr, Plain,
     QT_TRANSLATE_NOOP("frmMultCubeteer", "** 32767 d32767 **|Total - 1073676289"), QT_TRANSLATE_NOOP("frmMultCubeteer", "Results")},
    {"cmdRoll", Kind::Button, QT_TRANSLATE_NOOP("frmMultCubeteer", "&Roll Dice"), 240, 3720, 855, 495},
    {"cmdClrRes", Kind::Button, QT_TRANSLATE_NOOP("frmMultCubeteer", "&Clear Results"), 1320, 3720, 855, 495},
    {"cmdClear", Kind::Button, QT_TRANSLATE_NOOP("frmMultCubeteer", "R&eset Form"), 2400, 3720, 855, 495},
    {"cmdExit", Kind::Button, QT_TRANSLATE_NOOP("frmMultCubeteer", "E&xit"), 3480, 3720, 855, 495},
};

// Builds a control name from a base and a size: indexed("txtDiceNum", 101) gives "txtDiceNum_101".
QString indexed(const char *name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

} // namespace

MultiRoller::MultiRoller(Shell &shell)
    : RollerWindow(shell, QStringLiteral("frmMultCubeteer"), tr("Multiple Dice Sides per Roll"), 4590,
                   4365, controls)
{
    m_otherSidesBox = control<TextBox>(QStringLiteral("txtOtherSide"));
    // m_boxes is filled in the order of sizes; boxes() relies on that order to find a size's slot.
    for (size_t k = 0; k < sizes.size(); ++k)
        m_boxes[k] = {control<QCheckBox>(indexed("chkDieSide", sizes[k])),
                      control<TextBox>(indexed("txtDiceNum", sizes[k]))};

    std::vector<entry::ChangeRow> changes;
    std::vector<entry::LeaveRow> leaves;
    for (int i : sizes) {
        connect(tickBox(i), &QCheckBox::toggled, this, [this, i] { sizeToggled(i); });
        changes.push_back(countChangeRow(countBox(i)));
        // Held as text: "05" and "0.7" sort below "1" and are asked again.
        leaves.push_back({countBox(i), entry::Unreadable::Ignore, {}, entry::LeaveRow::AsText,
                          [](const QString &t) {
                              // Example: "1" and "12" pass; an empty box fails both tests.
                              return text::ordinalCompare(t, QStringLiteral("1")) >= 0 && text::isNumeric(t);
                          },
                          tr("You must roll at least one die."), nullptr});
    }
    // The hook passed here enables Other's count box only while the roller's dieSides is positive.
    changes.push_back(sidesChangeRow(m_otherSidesBox, tr("This value must be a number greater than 1."),
                                     [this] { countBox(101)->setEnabled(rollVariables().dieSides > 0); }));
    leaves.push_back(sidesLeaveRow(m_otherSidesBox));
    attachRules(std::move(changes), std::move(leaves));
}

MultiRoller *MultiRoller::load(Shell &shell)
{
    auto *w = new MultiRoller(shell);
    w->open();
    return w;
}

const MultiRoller::SizeBoxes &MultiRoller::boxes(int index) const
{
    // A size such as 20, not a position, is looked up; only sizes in the list may be passed.
    const auto at = std::find(sizes.begin(), sizes.end(), index);
    Q_ASSERT(at != sizes.end());
    return m_boxes[size_t(at - sizes.begin())];
}

void MultiRoller::setDefaults()
{
    RollerWindow::setDefaults();
    // The reroll box stays disabled until sizeToggled finds the 6 ticked.
    rerollBox()->setEnabled(false);
}

void MultiRoller::sizeToggled(int index)
{
    if (tickBox(index)->isChecked()) {
        // Ticking Other enables and focuses its sides box, not its count box, which the sides hook
        // enables while dieSides is positive.
        TextBox *box = index == 101 ? m_otherSidesBox : countBox(index);
        box->setEnabled(true);
        box->setFocus();
    } else {
        // Unticking disables the boxes but leaves their text.
        countBox(index)->setEnabled(false);
        if (index == 101)
            m_otherSidesBox->setEnabled(false);
    }
    // This runs after every toggle, so the reroll box follows the d6 tick box whichever size
    // changed.
    rerollBox()->setEnabled(tickBox(6)->isChecked());
}

int MultiRoller::largestSides() const
{
    int largest = 0;
    for (int i : sizes)
        if (tickBox(i)->isChecked())
            largest = std::max(largest, i == 101 ? int(text::toInt16(m_otherSidesBox->text()).value_or(0)) : i);
    return largest;
}

// Both are tested because unticking the 6 disables the reroll box without clearing its check.
bool MultiRoller::rerollsSixes() const { return rerollBox()->isChecked() && tickBox(6)->isChecked(); }

std::optional<MultiRoller::Group> MultiRoller::group(int index) const
{
    if (!tickBox(index)->isChecked())
        return std::nullopt;
    const QString count = countBox(index)->text();
    const auto dice = text::toInt16(count);
    const auto sides =
        index == 101 ? text::toInt16(m_otherSidesBox->text()) : std::optional<qint16>(qint16(index));
    // Example: Other with count "3" and sides "0" gives nothing, as does a count of "0", which is
    // not ordinally greater than "0".
    if (text::ordinalCompare(count, QStringLiteral("0")) <= 0 || !dice || !sides || *sides <= 0)
        return std::nullopt;
    return Group{*dice, *sides};
}

void MultiRoller::roll()
{
    if (!readyToJudge())
        return;
    // Each group costs its dice plus three lines, matching rollGroup's heading, total and blank
    // line: 3d6 and 2d20 give 11 lines and 5 dice.
    qint64 lines = 0, dice = 0;
    for (int i : sizes)
        if (const auto g = group(i)) {
            dice += std::max<qint16>(g->dice, 0);
            lines += std::max<qint16>(g->dice, 0) + 3;
        }
    // When roomFor refuses, this roll has changed nothing on the form yet.
    if (!roomFor(lines, dice))
        return;
    // A size without a usable count, or an Other die without sides of at
    // least one, is unticked silently and the roll goes on. Unticking
    // changes no die, so it is done before the dice are listed.
    for (int i : sizes)
        if (tickBox(i)->isChecked() && !group(i))
            tickBox(i)->setChecked(false);
    // rollSum starts at 0 for the check made after the lists are filled.
    rollVariables().rollSum = 0;
    rollIntoLists(lines, [&](DieOutput out) {
        for (int i : sizes) {
            // group is asked again here, so only the sizes still ticked after the pass above are
            // rolled, in the order of sizes.
            if (const auto g = group(i)) {
                // rollGroup reads the sides and the count from the shared variables, so they are
                // set just before each call.
                rollVariables().dieSides = g->sides;
                rollVariables().diceToRoll = g->dice;
                rollGroup(out);
            }
        }
    });
    if (rollVariables().rollSum <= 0) {
        dialogs().message(tr("You must select dice to roll."));
        return;
    }
    totalAndSummary();
}

void MultiRoller::rollGroup(DieOutput out)
{
    // diceDone restarts for each group, while diceTotal keeps adding across groups.
    rollVariables().diceDone = 0;
    rollVariables().diceTotal += rollVariables().diceToRoll;
    // For 3d6 the heading reads "** 3 d6 **", and the group ends with "Total - " and the sum from
    // dieSteps, then a blank line.
    out.results.addText(tr("** %1 d%2 **").arg(rollVariables().diceToRoll).arg(rollVariables().dieSides));
    const qint64 groupSum = engine().dieSteps(rollVariables(), rollVariables().diceToRoll, *this, out, true);
    out.results.addText(tr("Total - %1").arg(text::fromInt(groupSum)));
    out.results.addText(QString());
}

void MultiRoller::resetForm()
{
    clearResults();
    for (int i : sizes) {
        // Unticking raises toggled, so sizeToggled disables the boxes of each size that was
        // ticked.
        tickBox(i)->setChecked(false);
        countBox(i)->setText(QString());
        m_otherSidesBox->setText(QString());
    }
    rerollBox()->setEnabled(false);
    // The common reset runs after the results and the boxes are cleared.
    resetCommon();
}
