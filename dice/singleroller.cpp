#include "singleroller.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "controls.h"
#include "entryrules.h"
#include "modifier.h"
#include "module1.h"
#include "shell.h"
#include "successwindow.h"

namespace {

constexpr ControlSpec controls[] = {
    {"fraDieSides", Kind::Frame, "Sides on the Die", 480, 120, 2175, 1935},
    {"opt4", Kind::Option, "&4", 360, 360, 495, 255, "fraDieSides"},
    {"opt6", Kind::Option, "&6", 360, 720, 495, 255, "fraDieSides"},
    {"opt8", Kind::Option, "&8", 360, 1080, 495, 255, "fraDieSides"},
    {"opt10", Kind::Option, "&10", 1200, 360, 495, 255, "fraDieSides"},
    {"opt20", Kind::Option, "&20", 1200, 720, 495, 255, "fraDieSides"},
    {"opt100", Kind::Option, "1&00", 1200, 1080, 615, 255, "fraDieSides"},
    {"optOther", Kind::Option, "&Other", 360, 1440, 735, 255, "fraDieSides",
     "Click this option to select a specific sized die"},
    {"txtDiceSides", Kind::Text, "", 1200, 1440, 615, 285, "fraDieSides",
     "Enter a specific number of dice sides", Disabled},
    {"Label2", Kind::Label, "&Number of dice to roll:", 480, 2280, 1575, 255, nullptr, nullptr, BlackText},
    {"txtDiceNum", Kind::Text, "1", 2160, 2280, 615, 285, nullptr,
     "Enter the number of dice you wish to roll"},
    {"VScroll1", Kind::VScroll, "", 2520, 2280, 255, 255},
    {"Label1", Kind::Label, "&Modifiers:", 3120, 2280, 855, 255, nullptr, nullptr, Centred},
    {"txtBonus", Kind::Text, "0", 3240, 2520, 615, 285, nullptr, "Enter any bonuses or modifiers here"},
    {"chkSixes", Kind::Check, "Reroll &sixes?", 1080, 2760, 1215, 255, nullptr,
     "If you wish to re-roll sixes, click here", CaptionLeft | BlackText},
    {"lblTotal", Kind::Label, "Total of rolls:", 3000, 3000, 1095, 255, nullptr, nullptr, Centred},
    {"chkSuccess", Kind::Check, "&Perform success test?", 600, 3240, 1935, 255, nullptr,
     "If you wish to perform a success test, click here", CaptionLeft | BlackText},
    {"txtTotal", Kind::Label, "", 3240, 3240, 615, 255, nullptr, nullptr, Bordered},
    {"Label4", Kind::Label, "Results:", 3240, 120, 615, 255, nullptr, nullptr, Centred},
    {"lstResults", Kind::List, "", 3240, 360, 615, 1620},
    {"cmdRoll", Kind::Button, "&Roll Dice", 240, 3720, 855, 495},
    {"cmdClrRes", Kind::Button, "&Clear Results", 1200, 3720, 855, 495},
    {"cmdClear", Kind::Button, "R&eset Form", 2160, 3720, 855, 495},
    {"cmdExit", Kind::Button, "E&xit", 3120, 3720, 855, 495},
};

struct FixedSize {
    const char *option;
    qint16 sides;
};
constexpr FixedSize fixedSizes[] = {{"opt4", 4}, {"opt6", 6}, {"opt8", 8},
                                    {"opt10", 10}, {"opt20", 20}, {"opt100", 100}};

} // namespace

SingleRoller::SingleRoller(Shell &shell)
    : Form(QStringLiteral("frmCubeteer")), m_shell(shell), m_engine(shell.services().random)
{
    setWindowTitle(QStringLiteral("One Dice Side per Roll"));
    setClientSize(4230, 4365);
    buildControls(this, controls);
    txtDiceNum = control<TextBox>(QStringLiteral("txtDiceNum"));
    txtDiceSides = control<TextBox>(QStringLiteral("txtDiceSides"));
    txtBonus = control<TextBox>(QStringLiteral("txtBonus"));
    chkSixes = control<QCheckBox>(QStringLiteral("chkSixes"));
    chkSuccess = control<QCheckBox>(QStringLiteral("chkSuccess"));
    opt6 = control<QRadioButton>(QStringLiteral("opt6"));
    txtTotal = control<ClickLabel>(QStringLiteral("txtTotal"));
    lstResults = control<QListWidget>(QStringLiteral("lstResults"));
    cmdRoll = control<QPushButton>(QStringLiteral("cmdRoll"));
    opt6->setChecked(true);
    setDefaultButton(cmdRoll);

    for (const FixedSize &f : fixedSizes) {
        const qint16 sides = f.sides;
        connect(control<QRadioButton>(QString::fromLatin1(f.option)), &QRadioButton::toggled, this,
                [this, sides](bool on) {
                    if (on)
                        optFixed_Click(sides);
                });
    }
    connect(control<QRadioButton>(QStringLiteral("optOther")), &QRadioButton::toggled, this,
            [this](bool on) {
                if (on)
                    optOther_Click();
            });
    connect(control<ClickLabel>(QStringLiteral("Label2")), &ClickLabel::clicked, this,
            &SingleRoller::Label2_Click);
    connect(control<ClickLabel>(QStringLiteral("Label1")), &ClickLabel::clicked, this,
            &SingleRoller::Label1_Click);
    connect(chkSixes, &QCheckBox::toggled, this, &SingleRoller::chkSixes_Click);
    connect(chkSuccess, &QCheckBox::toggled, this, &SingleRoller::chkSuccess_Click);
    connect(txtDiceNum, &QLineEdit::textChanged, this, &SingleRoller::txtDiceNum_Change);
    connect(txtDiceNum, &TextBox::lostFocus, this, &SingleRoller::txtDiceNum_LostFocus);
    connect(txtDiceSides, &QLineEdit::textChanged, this, &SingleRoller::txtDiceSides_Change);
    connect(txtDiceSides, &TextBox::lostFocus, this, &SingleRoller::txtDiceSides_LostFocus);
    connect(txtBonus, &QLineEdit::textChanged, this, &SingleRoller::txtBonus_Change);
    for (TextBox *box : {txtDiceNum, txtDiceSides, txtBonus})
        connect(box, &TextBox::gotFocus, this, &SingleRoller::SetSelected);
    connect(cmdRoll, &QPushButton::clicked, this, &SingleRoller::cmdRoll_Click);
    connect(control<QPushButton>(QStringLiteral("cmdClrRes")), &QPushButton::clicked, this,
            &SingleRoller::cmdClrRes_Click);
    connect(control<QPushButton>(QStringLiteral("cmdClear")), &QPushButton::clicked, this,
            &SingleRoller::cmdClear_Click);
    connect(control<QPushButton>(QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &SingleRoller::cmdExit_Click);
}

SingleRoller *SingleRoller::load(Shell &shell)
{
    auto *w = new SingleRoller(shell);
    w->openAsChild(shell.workspace());
    w->Form_Load();
    return w;
}

void SingleRoller::Form_Load()
{
    txtTotal->clear();
    v.DiceTotal = 0;
    v.DieSides = 6;
    m_shell.state().CurrentSides = 6;
    moveTo(0, 0);
    v.AppliedSign = QStringLiteral("+");
    v.AppliedModifier = 0;
}

void SingleRoller::optFixed_Click(qint16 sides)
{
    chkSixes->setEnabled(sides == 6);
    chkSixes->setChecked(false);
    txtDiceSides->setEnabled(false);
    v.DieSides = sides;
    m_shell.state().CurrentSides = v.DieSides;
}

void SingleRoller::optOther_Click()
{
    v.DieSides = 0;
    txtDiceSides->setEnabled(true);
    chkSixes->setEnabled(false);
    chkSixes->setChecked(false);
    txtDiceSides->setFocus();
}

void SingleRoller::Label1_Click() { txtBonus->setFocus(); }

void SingleRoller::Label2_Click() { txtDiceNum->setFocus(); }

void SingleRoller::chkSixes_Click() { m_shell.state().RerollSixes = chkSixes->isChecked(); }

void SingleRoller::chkSuccess_Click()
{
    SuccessWindow::successBoxClicked(m_shell, chkSuccess->isChecked());
}

void SingleRoller::SetSelected() { selectFocusedText(); }

void SingleRoller::txtDiceNum_Change()
{
    if (txtDiceNum->text().isEmpty())
        return;
    entry::rePromptInPlace(m_shell.services().dialogs, QStringLiteral("This value must be a number."),
                           txtDiceNum, entry::countAccepts);
    v.DiceToRoll = *text::toInt16(txtDiceNum->text());
}

void SingleRoller::txtDiceNum_LostFocus()
{
    if (!text::isNumeric(txtDiceNum->text())) {
        txtDiceNum->setFocus();
        m_shell.services().dialogs.message(QStringLiteral("Please choose a number of dice to roll."));
        return;
    }
    // The change check lets only 16-bit numbers into the box.
    qint16 count = text::toInt16(txtDiceNum->text()).value_or(0);
    count = entry::heldRePrompt(m_shell.services().dialogs,
                                QStringLiteral("You must roll at least one die."), count,
                                [](qint16 n) { return n >= 1; });
    txtDiceNum->setText(text::fromInt(count));
}

void SingleRoller::txtDiceSides_Change()
{
    if (txtDiceSides->text().isEmpty()) {
        v.DieSides = 0;
    } else {
        entry::rePromptInPlace(m_shell.services().dialogs, QStringLiteral("Please enter a number."),
                               txtDiceSides, entry::isInt16);
        v.DieSides = *text::toInt16(txtDiceSides->text());
    }
    chkSixes->setEnabled(v.DieSides == 6);
    m_shell.state().CurrentSides = v.DieSides;
}

void SingleRoller::txtDiceSides_LostFocus()
{
    if (txtDiceSides->text().isEmpty())
        return;
    qint16 sides = text::toInt16(txtDiceSides->text()).value_or(0);
    sides = entry::heldRePrompt(m_shell.services().dialogs,
                                QStringLiteral("A die must have at least 2 sides."), sides,
                                [](qint16 s) { return s >= 2; });
    txtDiceSides->setText(text::fromInt(sides));
}

void SingleRoller::txtBonus_Change()
{
    if (!modifier::read(txtBonus->text(), v)) {
        // Each answer is written into the box, whose change handling reads
        // it nested; that handling sets the sign, modifier and total.
        entry::rePromptInPlace(m_shell.services().dialogs, QStringLiteral("Your bonus must be numeric"),
                               txtBonus, modifier::acceptable);
        return;
    }
    if (const auto shown = modifier::correct(v, txtTotal->text()))
        txtTotal->setText(*shown);
}

bool SingleRoller::rerollTicked() const { return chkSixes->isChecked(); }
bool SingleRoller::successTicked() const { return chkSuccess->isChecked(); }
SuccessRule SingleRoller::successRule() const { return m_shell.frmSuccessTest().rule(); }

void SingleRoller::cmdRoll_Click()
{
    Dialogs &dialogs = m_shell.services().dialogs;
    if (v.DieSides < 2) {
        dialogs.message(QStringLiteral("Please select or enter the number of sides on the dice to be rolled."));
        return;
    }
    // Enter or F2 can reach here while the count box is being edited.
    const auto count = text::toInt16(txtDiceNum->text());
    if (!count) {
        dialogs.message(QStringLiteral("Please choose a number of dice to roll."));
        return;
    }
    SuccessWindow *success = chkSuccess->isChecked() ? &m_shell.frmSuccessTest() : nullptr;
    if (success && success->targetEmpty()) {
        dialogs.message(QStringLiteral("Target numbers must be 2 or greater."));
        success->focusTarget();
        return;
    }
    DieLists lists;
    m_engine.batch(v, *count, *this, lists);
    lstResults->addItems(lists.results);
    if (success)
        success->addDice(lists);
    txtTotal->setText(updateRunningTotal(v, txtTotal->text()));
    if (success)
        success->writeSummary(v);
}

void SingleRoller::cmdClrRes_Click()
{
    lstResults->clear();
    cmdRoll->setFocus();
    txtTotal->clear();
    v.DiceTotal = 0;
    v.Successes = 0;
    if (chkSuccess->isChecked())
        m_shell.frmSuccessTest().clearResults();
}

void SingleRoller::cmdClear_Click()
{
    cmdClrRes_Click();
    txtDiceNum->setText(QStringLiteral("1"));
    txtDiceSides->setText(QString());
    if (opt6->isChecked())
        optFixed_Click(6);
    else
        opt6->setChecked(true);
    chkSixes->setChecked(false);
    chkSuccess->setChecked(false);
    txtBonus->setText(QStringLiteral("0"));
    v.AppliedSign = QStringLiteral("+");
}

void SingleRoller::cmdExit_Click()
{
    if (m_shell.services().dialogs.message(QStringLiteral("Are you sure you wish to quit?"), Buttons::YesNo)
        == Answer::Yes)
        m_shell.services().ender.end();
}
