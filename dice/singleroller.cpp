/*
 * Rolls any number of dice that share one size. Seven option buttons sit in a QButtonGroup whose
 * ids are their sides, with 101 standing for Other. Picking a fixed size sets dieSides and the
 * shared sides at once. Picking Other sets dieSides to 0 until the sides box stores a value, so a
 * roll is refused in between. Roll checks the sides, the count, the target and the list room, then
 * passes the count to the engine's batch and updates the total.
 */
#include "dice/singleroller.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"

namespace {

// Each row gives a name, a kind and a caption, then left, top, width and height in twips, then
// optional fields. The base class looks up txtBonus, txtTotal, lblTotal, chkSixes, chkSuccess,
// lstResults, Label1 and the four buttons by these exact names, so renaming a row breaks those
// lookups.
constexpr ControlRow controls[] = {
    {"fraDieSides", Kind::Frame, QT_TRANSLATE_NOOP("frmCubeteer", "Sides on the Die"), 480, 120, 2175, 1935},
    {"opt4", Kind::Option, "&4", 360, 360, 495, 255, "fraDieSides"},
    {"opt6", Kind::Option, "&6", 360, 720, 495, 255, "fraDieSides"},
    {"opt8", Kind::Option, "&8", 360, 1080, 495, 255, "fraDieSides"},
    {"opt10", Kind::Option, "&10", 1200, 360, 495, 255, "fraDieSides"},
    {"opt20", Kind::Option, "&20", 1200, 720, 495, 255, "fraDieSides"},
    {"opt100", Kind::Option, "1&00", 1200, 1080, 615, 255, "fraDieSides"},
    {"optOther", Kind::Option, QT_TRANSLATE_NOOP("frmCubeteer", "&Other"), 360, 1440, 735, 255, "fraDieSides",
     QT_TRANSLATE_NOOP("frmCubeteer", "Click this option to select a specific sized die")},
    {"txtDiceSides", Kind::Text, "", 1200, 1440, 615, 285, "fraDieSides",
     QT_TRANSLATE_NOOP("frmCubeteer", "Enter a specific number of dice sides"), Disabled, "32767", QT_TRANSLATE_NOOP("frmCubeteer", "Other sides")},
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("frmCubeteer", "&Number of dice to roll:"), 480, 2280, 1575, 255, nullptr, nullptr, BlackText},
    {"txtDiceNum", Kind::Text, "1", 2160, 2280, 615, 285, nullptr,
     QT_TRANSLATE_NOOP("frmCubeteer", "Enter the number of dice you wish to roll"), Plain, "32767"},
    {"VScroll1", Kind::VScroll, "", 2520, 2280, 255, 255, nullptr, nullptr, OverPrevious | Decorative},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("frmCubeteer", "&Modifiers:"), 3120, 2280, 855, 255, nullptr, nullptr, Centred},
    {"txtBonus", Kind::Text, "0", 3240, 2520, 615, 285, nullptr, QT_TRANSLATE_NOOP("frmCubeteer", "Enter any bonuses or modifiers here"), Plain,
     "-32767"},
    {"chkSixes", Kind::Check, QT_TRANSLATE_NOOP("frmCubeteer", "Reroll &sixes?"), 1080, 2760, 1215, 255, nullptr,
     QT_TRANSLATE_NOOP("frmCubeteer", "If you wish to re-roll sixes, click here"), CaptionLeft | BlackText},
    {"lblTotal", Kind::Label, QT_TRANSLATE_NOOP("frmCubeteer", "Total of rolls:"), 3000, 3000, 1095, 255, nullptr, nullptr, Centred},
    {"chkSuccess", Kind::Check, QT_TRANSLATE_NOOP("frmCubeteer", "&Perform success test?"), 600, 3240, 1935, 255, nullptr,
     QT_TRANSLATE_NOOP("frmCubeteer", "If you wish to perform a success test, click here"), CaptionLeft | BlackText},
    {"txtTotal", Kind::Figure, "", 3240, 3240, 615, 255, nullptr, nullptr, Bordered | Centred, nullptr,
     QT_TRANSLATE_NOOP("frmCubeteer", "Total of rolls"), nullptr, "lblTotal"},
    {"Label4", Kind::Label, QT_TRANSLATE_NOOP("frmCubeteer", "Results:"), 3240, 120, 615, 255, nullptr, nullptr, Centred},
    {"lstResults", Kind::List, "", 3240, 360, 615, 1620, nullptr, nullptr, Plain, "32767", QT_TRANSLATE_NOOP("frmCubeteer", "Results")},
    {"cmdRoll", Kind::Button, QT_TRANSLATE_NOOP("frmCubeteer", "&Roll Dice"), 240, 3720, 855, 495},
    {"cmdClrRes", Kind::Button, QT_TRANSLATE_NOOP("frmCubeteer", "&Clear Results"), 1200, 3720, 855, 495},
    {"cmdClear", Kind::Button, QT_TRANSLATE_NOOP("frmCubeteer", "R&eset Form"), 2160, 3720, 855, 495},
    {"cmdExit", Kind::Button, QT_TRANSLATE_NOOP("frmCubeteer", "E&xit"), 3120, 3720, 855, 495},
};

// The size options, with their sides as their ids in the option group.
struct SizeOption {
    const char *name;
    int id;
};
// This id is not a number of sides: the toggle handler maps it to Other, whose sides come from the
// text box.
constexpr int otherId = 101;
constexpr SizeOption sizeOptions[] = {{"opt4", 4},     {"opt6", 6},     {"opt8", 8},          {"opt10", 10},
                                      {"opt20", 20},   {"opt100", 100}, {"optOther", otherId}};

} // namespace

SingleRoller::SingleRoller(Shell &shell)
    : RollerWindow(shell, QStringLiteral("frmCubeteer"), tr("One Dice Side per Roll"), 4230, 4365,
                   controls),
      m_sizes(new QButtonGroup(this))
{
    m_countBox = control<TextBox>(QStringLiteral("txtDiceNum"));
    m_sidesBox = control<TextBox>(QStringLiteral("txtDiceSides"));
    for (const SizeOption &o : sizeOptions)
        m_sizes->addButton(control<QRadioButton>(QString::fromLatin1(o.name)), o.id);
    // Six is checked before idToggled is connected, so the handler does not run for this initial
    // choice. dieSides already starts at 6.
    m_sizes->button(6)->setChecked(true);
    tabToChecked(m_sizes);
    connect(m_sizes, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Each change of option fires twice, once for the button turned off and once for the one
        // turned on; only the second is handled.
        if (!on)
            return;
        if (id == otherId)
            chooseOtherSize();
        else
            chooseFixedSize(qint16(id));
    });
    connect(control<ClickLabel>(QStringLiteral("Label2")), &ClickLabel::clicked, this,
            &SingleRoller::focusCount);

    // The count box's leave rule returns the focus before its message when the text is unreadable,
    // and it refuses counts below 1. The sides callback is empty because sidesChangeRow already
    // updates the reroll box and the shared sides.
    attachRules({countChangeRow(m_countBox),
                 sidesChangeRow(m_sidesBox, tr("Please enter a number."), [] {})},
                {
                    {m_countBox, entry::Unreadable::FocusBackThenMessage,
                     tr("Please choose a number of dice to roll."), entry::LeaveRow::AsInteger,
                     entry::atLeast(1), tr("You must roll at least one die."), nullptr, countRange()},
                    sidesLeaveRow(m_sidesBox),
                });
}

SingleRoller *SingleRoller::load(Shell &shell)
{
    auto *w = new SingleRoller(shell);
    // open() runs only after the constructor has finished, so its virtual setDefaults call reaches
    // the final override.
    w->open();
    return w;
}

void SingleRoller::chooseFixedSize(qint16 sides)
{
    rerollBox()->setEnabled(sides == 6);
    // The reroll box is unticked on every size change, even when switching to six.
    rerollBox()->setChecked(false);
    m_sidesBox->setEnabled(false);
    rollVariables().dieSides = sides;
    setCurrentSides(rollVariables().dieSides);
}

// The sides box's existing text is not read here; dieSides stays 0 until a change to that box
// stores a value.
void SingleRoller::chooseOtherSize()
{
    rollVariables().dieSides = 0;
    m_sidesBox->setEnabled(true);
    rerollBox()->setEnabled(false);
    rerollBox()->setChecked(false);
    m_sidesBox->setFocus();
}

bool SingleRoller::rerollsSixes() const { return rerollBox()->isChecked() && variables().dieSides >= 6; }

void SingleRoller::focusCount() { m_countBox->setFocus(); }

void SingleRoller::roll()
{
    if (rollVariables().dieSides < 2) {
        dialogs().message(tr("Please select or enter the number of sides on the dice to be rolled."));
        return;
    }
    // Enter or F2 can reach here while the count box is being edited.
    const auto count = text::toInt16(m_countBox->text());
    if (!count) {
        dialogs().message(tr("Please choose a number of dice to roll."));
        return;
    }
    if (!readyToJudge())
        return;
    // A negative count is clamped to 0 for the room check, with one results line per die.
    const qint64 dice = std::max<qint16>(*count, 0);
    if (!roomFor(dice, dice))
        return;
    // The window itself is the DieContext, so the batch reads the live reroll and success
    // controls.
    rollIntoLists(dice, [&](DieOutput out) { engine().batch(rollVariables(), *count, *this, out); });
    totalAndSummary();
}

void SingleRoller::resetForm()
{
    clearResults();
    m_countBox->setText(QStringLiteral("1"));
    m_sidesBox->setText(QString());
    // If six is already checked, setChecked would emit no toggle, so chooseFixedSize is called
    // directly. Otherwise checking six fires the handler, which calls it.
    if (m_sizes->checkedId() == 6)
        chooseFixedSize(6);
    else
        m_sizes->button(6)->setChecked(true);
    resetCommon();
}
