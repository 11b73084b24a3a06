#include "dice/multiroller.h"

#include <QCheckBox>
#include <QPushButton>

#include "platform/services.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

constexpr ControlRow controls[] = {
    {"fraDieSides", Kind::Frame, "Sides on the Die", 240, 120, 2535, 1935},
    {"chkDieSide_4", Kind::Check, "&4", 240, 360, 495, 255, "fraDieSides"},
    {"txtDiceNum_4", Kind::Text, "", 720, 360, 375, 285, "fraDieSides", nullptr, Disabled, "32767", "Count of 4-sided dice"},
    {"chkDieSide_6", Kind::Check, "&6", 240, 720, 495, 255, "fraDieSides"},
    {"txtDiceNum_6", Kind::Text, "", 720, 720, 375, 285, "fraDieSides", nullptr, Disabled, "32767", "Count of 6-sided dice"},
    {"chkDieSide_8", Kind::Check, "&8", 240, 1080, 495, 255, "fraDieSides"},
    {"txtDiceNum_8", Kind::Text, "", 720, 1080, 375, 285, "fraDieSides", nullptr, Disabled, "32767", "Count of 8-sided dice"},
    {"chkDieSide_10", Kind::Check, "&10", 1320, 360, 495, 255, "fraDieSides"},
    {"txtDiceNum_10", Kind::Text, "", 1920, 360, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     "Count of 10-sided dice"},
    {"chkDieSide_20", Kind::Check, "&20", 1320, 720, 495, 255, "fraDieSides"},
    {"txtDiceNum_20", Kind::Text, "", 1920, 720, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     "Count of 20-sided dice"},
    {"chkDieSide_100", Kind::Check, "1&00", 1320, 1080, 615, 255, "fraDieSides"},
    {"txtDiceNum_100", Kind::Text, "", 1920, 1080, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     "Count of 100-sided dice"},
    {"chkDieSide_101", Kind::Check, "&Other", 240, 1440, 735, 255, "fraDieSides"},
    {"txtOtherSide", Kind::Text, "", 960, 1440, 855, 285, "fraDieSides", nullptr, Disabled, "32767", "Other sides"},
    {"txtDiceNum_101", Kind::Text, "", 1920, 1440, 375, 285, "fraDieSides", nullptr, Disabled, "32767",
     "Count of Other dice"},
    {"chkSixes", Kind::Check, "Reroll &sixes?", 960, 2160, 1215, 255, nullptr,
     "If you wish to re-roll sixes, click here", CaptionLeft | BlackText},
    {"chkSuccess", Kind::Check, "&Perform success test?", 480, 2520, 1935, 255, nullptr,
     "If you wish to perform a success test, click here", CaptionLeft | BlackText},
    {"Label1", Kind::Label, "&Modifiers:", 480, 2880, 855, 255, nullptr, nullptr, Centred},
    {"txtBonus", Kind::Text, "0", 600, 3240, 615, 285, nullptr, "Enter any bonuses or modifiers here", Plain,
     "-32767"},
    {"lblTotal", Kind::Label, "Total of rolls:", 1440, 2880, 1095, 255, nullptr, nullptr, Centred},
    {"txtTotal", Kind::Figure, "", 1680, 3240, 615, 255, nullptr, nullptr, Bordered | Centred, nullptr,
     "Total of rolls", nullptr, "lblTotal"},
    {"Label4", Kind::Label, "Results:", 3000, 120, 615, 255, nullptr, nullptr, Centred},
    // The widest lines: a group of the most dice of the most sides, and its
    // total, every die showing its most.
    {"lstResults", Kind::List, "", 3000, 360, 1335, 3180, nullptr, nullptr, Plain,
     "** 32767 d32767 **|Total - 1073676289", "Results"},
    {"cmdRoll", Kind::Button, "&Roll Dice", 240, 3720, 855, 495},
    {"cmdClrRes", Kind::Button, "&Clear Results", 1320, 3720, 855, 495},
    {"cmdClear", Kind::Button, "R&eset Form", 2400, 3720, 855, 495},
    {"cmdExit", Kind::Button, "E&xit", 3480, 3720, 855, 495},
};

QString indexed(const char *name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

} // namespace

MultiRoller::MultiRoller(Shell &shell)
    : RollerWindow(shell, QStringLiteral("frmMultCubeteer"), QStringLiteral("Multiple Dice Sides per Roll"), 4590,
                   4365, controls)
{
    txtOtherSide = control<TextBox>(QStringLiteral("txtOtherSide"));

    std::vector<entry::ChangeRow> changes;
    std::vector<entry::LeaveRow> leaves;
    for (int i : sizes) {
        connect(chkDieSide(i), &QCheckBox::toggled, this, [this, i] { chkDieSide_Click(i); });
        changes.push_back({"txtDiceNum_Change", txtDiceNum(i), countAccepts,
                           QStringLiteral("This value must be a number."), nullptr,
                           [this](const QString &t) { v.diceToRoll = *text::toInt16(t); }, nullptr, nullptr,
                           countRange, countBeyondRange});
        // Held as text: "05" and "0.7" sort below "1" and are asked again.
        leaves.push_back({"txtDiceNum_LostFocus", txtDiceNum(i), entry::Unreadable::Ignore, {},
                          entry::LeaveRow::AsText,
                          [](const QString &t) {
                              return text::ordinalCompare(t, QStringLiteral("1")) >= 0 && text::isNumeric(t);
                          },
                          QStringLiteral("You must roll at least one die."), nullptr});
    }
    changes.push_back({"txtOtherSide_Change", txtOtherSide, [](const QString &t) { return text::toInt16(t).has_value(); },
                       QStringLiteral("This value must be a number greater than 1."), [this] { v.dieSides = 0; },
                       [this](const QString &t) { v.dieSides = *text::toInt16(t); },
                       [this] {
                           txtDiceNum(101)->setEnabled(v.dieSides > 0);
                           chkSixes->setEnabled(v.dieSides == 6);
                           m_shell.state().currentSides = v.dieSides;
                       },
                       nullptr, sidesRange});
    leaves.push_back({"txtOtherSide_LostFocus", txtOtherSide, entry::Unreadable::Ignore, {},
                      entry::LeaveRow::AsInteger, [](const QString &t) { return text::toInt16(t).value_or(0) >= 2; },
                      QStringLiteral("A die must have at least 2 sides."), nullptr, sidesRange});
    attachRules(std::move(changes), std::move(leaves));
}

MultiRoller *MultiRoller::load(Shell &shell)
{
    auto *w = new MultiRoller(shell);
    w->open();
    return w;
}

QCheckBox *MultiRoller::chkDieSide(int index) const { return control<QCheckBox>(indexed("chkDieSide", index)); }

TextBox *MultiRoller::txtDiceNum(int index) const { return control<TextBox>(indexed("txtDiceNum", index)); }

void MultiRoller::Form_Load()
{
    loadDefaults();
    chkSixes->setEnabled(false);
}

void MultiRoller::chkDieSide_Click(int index)
{
    if (chkDieSide(index)->isChecked()) {
        TextBox *box = index == 101 ? txtOtherSide : txtDiceNum(index);
        box->setEnabled(true);
        box->setFocus();
    } else {
        txtDiceNum(index)->setEnabled(false);
        if (index == 101)
            txtOtherSide->setEnabled(false);
    }
    chkSixes->setEnabled(chkDieSide(6)->isChecked());
}

int MultiRoller::largestSides() const
{
    int largest = 0;
    for (int i : sizes)
        if (chkDieSide(i)->isChecked())
            largest = std::max(largest, i == 101 ? int(text::toInt16(txtOtherSide->text()).value_or(0)) : i);
    return largest;
}

std::optional<MultiRoller::Group> MultiRoller::group(int index) const
{
    if (!chkDieSide(index)->isChecked())
        return std::nullopt;
    const QString count = txtDiceNum(index)->text();
    const auto dice = text::toInt16(count);
    const auto sides =
        index == 101 ? text::toInt16(txtOtherSide->text()) : std::optional<qint16>(qint16(index));
    if (text::ordinalCompare(count, QStringLiteral("0")) <= 0 || !dice || !sides || *sides <= 0)
        return std::nullopt;
    return Group{*dice, *sides};
}

void MultiRoller::cmdRoll_Click()
{
    if (!readyToJudge())
        return;
    qint64 lines = 0, dice = 0;
    for (int i : sizes)
        if (const auto g = group(i)) {
            dice += std::max<qint16>(g->dice, 0);
            lines += std::max<qint16>(g->dice, 0) + 3;
        }
    if (!roomFor(lines, dice))
        return;
    v.rollSum = 0;
    DieLists lists;
    for (int i : sizes) {
        if (!chkDieSide(i)->isChecked())
            continue;
        // A size without a usable count, or an Other die without sides of
        // at least one, is unticked silently and the roll goes on.
        const auto g = group(i);
        if (!g) {
            chkDieSide(i)->setChecked(false);
            continue;
        }
        v.dieSides = g->sides;
        v.diceToRoll = g->dice;
        RollDiceGroup(lists);
    }
    listRoll(lists);
    if (v.rollSum <= 0) {
        dialogs().message(QStringLiteral("You must select dice to roll."));
        return;
    }
    totalAndSummary();
}

void MultiRoller::RollDiceGroup(DieLists &lists)
{
    v.diceDone = 0;
    v.diceTotal += v.diceToRoll;
    lists.results.addText(QStringLiteral("** %1 d%2 **").arg(v.diceToRoll).arg(v.dieSides));
    qint64 groupSum = 0;
    while (v.diceDone < v.diceToRoll) {
        m_engine.dieStep(v, *this, lists, true);
        groupSum += v.dieValue;
    }
    lists.results.addText(QStringLiteral("Total - ") + text::fromInt(groupSum));
    lists.results.addText(QString());
}

void MultiRoller::cmdClear_Click()
{
    cmdClrRes_Click();
    for (int i : sizes) {
        chkDieSide(i)->setChecked(false);
        txtDiceNum(i)->setText(QString());
        txtOtherSide->setText(QString());
    }
    chkSixes->setEnabled(false);
    chkSixes->setChecked(false);
    chkSuccess->setChecked(false);
    txtBonus->setText(QStringLiteral("0"));
    v.appliedSign = Sign::Plus;
}
