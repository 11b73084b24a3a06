/*
 * Holds the body both rollers share, while each subclass supplies its control table, Roll and
 * Reset Form. The constructor builds the controls from the table, finds the shared ones by name
 * and wires the buttons. A subclass roll calls readyToJudge, roomFor, rollIntoLists and
 * totalAndSummary in that order, so a failed check returns before any die is drawn. During the
 * roll, dice go straight into the results list and sorted dice into m_sorted. The window is itself
 * the DieContext the engine reads its controls through, and the sides, reroll and success settings
 * are copied into the shell's shared state.
 */
#include "dice/rollerwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dice/modifier.h"
#include "ui/accessibility.h"
#include "ui/listbox.h"
#include "platform/appicon.h"
#include "platform/services.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"
#include "roles/successpanel.h"

// buildControls must run before any control<> lookup, because those lookups find controls by the
// names in the table. The engine draws from the shell's random source.
RollerWindow::RollerWindow(Shell &shell, const QString &name, const QString &caption, int widthTwips,
                           int heightTwips, std::span<const ControlRow> controls)
    : Form(name), m_shell(shell), m_engine(shell.services().random)
{
    setWindowTitle(caption);
    setWindowIcon(appIcon());
    setClientSize(widthTwips, heightTwips);
    buildControls(this, controls);
    m_modifierBox = control<TextBox>(QStringLiteral("txtBonus"));
    m_totalFigure = control<FigureLabel>(QStringLiteral("txtTotal"));
    m_totalCaption = control<QLabel>(QStringLiteral("lblTotal"));
    m_rerollBox = control<QCheckBox>(QStringLiteral("chkSixes"));
    m_successBox = control<QCheckBox>(QStringLiteral("chkSuccess"));
    m_resultsList = control<ListBox>(QStringLiteral("lstResults"));
    m_rollButton = control<QPushButton>(QStringLiteral("cmdRoll"));
    setDefaultButton(m_rollButton);
    m_announcer = new Announcer(this, shell.services().timers.create(this, QStringLiteral("announceTimer")));

    connect(control<ClickLabel>(QStringLiteral("Label1")), &ClickLabel::clicked, this,
            &RollerWindow::focusModifier);
    connect(m_rerollBox, &QCheckBox::toggled, this, &RollerWindow::rerollToggled);
    connect(m_successBox, &QCheckBox::toggled, this, &RollerWindow::successToggled);
    // Roll and Reset Form go through lambdas so that the virtual call reaches the subclass's
    // override.
    connect(m_rollButton, &QPushButton::clicked, this, [this] { roll(); });
    connect(control<QPushButton>(QStringLiteral("cmdClrRes")), &QPushButton::clicked, this,
            &RollerWindow::clearResults);
    connect(control<QPushButton>(QStringLiteral("cmdClear")), &QPushButton::clicked, this, [this] { resetForm(); });
    connect(control<QPushButton>(QStringLiteral("cmdExit")), &QPushButton::clicked, this,
            &RollerWindow::askToQuit);
}

// setDefaults is virtual, and a call from the constructor would not reach a subclass override, so
// it runs here once the window is fully built and opened.
void RollerWindow::open()
{
    openAsChild(m_shell.workspace());
    focusFirstTabStop(this);
    setDefaults();
}

void RollerWindow::setDefaults()
{
    m_totalFigure->setFigure({});
    m_variables.diceTotal = 0;
    m_variables.dieSides = 6;
    // The shared current sides are kept in step with dieSides, so windows that read them also see
    // six.
    m_shell.state().currentSides = 6;
    moveTwips(0, 0);
    m_variables.appliedSign = Sign::Plus;
    m_variables.appliedModifier = 0;
}

void RollerWindow::resetCommon()
{
    m_rerollBox->setChecked(false);
    m_successBox->setChecked(false);
    m_modifierBox->setText(QStringLiteral("0"));
    m_variables.appliedSign = Sign::Plus;
}

Dialogs &RollerWindow::dialogs() const { return m_shell.services().dialogs; }

// Ordinal comparison rejects "0" and any text starting with "-" (a minus sorts below "0"). "40000"
// passes that test but fails toInt16, and "5" passes both.
bool RollerWindow::countAccepts(const QString &t)
{
    return text::ordinalCompare(t, QStringLiteral("0")) > 0 && text::toInt16(t).has_value();
}

// This repeats the ordinal test so that minus-prefixed texts are not reported as out of range.
// "40000" passes both tests and gets the range prompt.
bool RollerWindow::countBeyondRange(const QString &t)
{
    return text::ordinalCompare(t, QStringLiteral("0")) > 0 && entry::beyondInt16(t);
}

QString RollerWindow::countRange() { return tr("Please enter a number from 1 to 32767."); }
QString RollerWindow::sidesRange() { return tr("Please enter a number from 2 to 32767."); }

// The store lambda dereferences toInt16, so it relies on countAccepts having already passed the
// same text.
entry::ChangeRow RollerWindow::countChangeRow(TextBox *box)
{
    return {box, countAccepts, tr("This value must be a number."), nullptr,
            [this](const QString &t) { m_variables.diceToRoll = *text::toInt16(t); }, nullptr, nullptr, countRange(),
            countBeyondRange};
}

entry::ChangeRow RollerWindow::sidesChangeRow(TextBox *box, const QString &notNumber,
                                              std::function<void()> sidesChanged)
{
    // Unreadable sides text sets dieSides to 0, which makes a roll refuse until valid sides are
    // stored. After a store, the reroll box is enabled only for exactly 6 sides: typing 6 enables
    // it and 7 disables it.
    return {box, [](const QString &t) { return text::toInt16(t).has_value(); }, notNumber,
            [this] { m_variables.dieSides = 0; }, [this](const QString &t) { m_variables.dieSides = *text::toInt16(t); },
            [this, sidesChanged = std::move(sidesChanged)] {
                sidesChanged();
                m_rerollBox->setEnabled(m_variables.dieSides == 6);
                m_shell.state().currentSides = m_variables.dieSides;
            },
            nullptr, sidesRange()};
}

// On leaving the box, unreadable text is ignored, and a readable number below 2 is refused with
// the at-least-2 message.
entry::LeaveRow RollerWindow::sidesLeaveRow(TextBox *box) const
{
    return {box, entry::Unreadable::Ignore, {}, entry::LeaveRow::AsInteger, entry::atLeast(2),
            tr("A die must have at least 2 sides."), nullptr, sidesRange()};
}

// The rows arrive by value, so the modifier row can be appended and one entry::attach call covers
// every box.
void RollerWindow::attachRules(std::vector<entry::ChangeRow> changes, std::vector<entry::LeaveRow> leaves)
{
    // The modifier: every change is read into a sign and a magnitude and the
    // shown total corrected at once. A rejected text's sign is taken before
    // it is asked for again, so that Cancel keeps it.
    const auto read = [this](const QString &t) { modifier::read(t, m_variables); };
    changes.push_back({m_modifierBox, modifier::acceptable, tr("Your bonus must be numeric"),
                       [this] { modifier::read({}, m_variables); }, read,
                       [this] {
                           // The total figure changes only when correct() returns a corrected
                           // total.
                           if (const auto shown = modifier::correct(m_variables, m_totalFigure->text()))
                               m_totalFigure->setFigure(*shown);
                       },
                       read, tr("Please enter a number from -32768 to 32767."), modifier::beyondRange});
    entry::attach(dialogs(), changes, leaves);
}

void RollerWindow::focusModifier() { m_modifierBox->setFocus(); }

void RollerWindow::rerollToggled() { m_shell.state().rerollSixes = m_rerollBox->isChecked(); }

void RollerWindow::successToggled()
{
    // Unticking hides the panel only if loadedSuccessPanel returns one, so it never creates a
    // panel just to hide it.
    if (m_successBox->isChecked())
        m_shell.successPanel().showForTest();
    else if (SuccessPanel *panel = m_shell.loadedSuccessPanel())
        panel->hideWindow();
    m_shell.state().successTestOn = m_successBox->isChecked();
}

bool RollerWindow::successTicked() const { return m_successBox->isChecked(); }

void RollerWindow::setSuccessTicked(bool ticked) { m_successBox->setChecked(ticked); }

bool RollerWindow::rerollTicked() const { return m_rerollBox->isChecked(); }

SuccessRule RollerWindow::successRule() const
{
    // The rule is read fresh from the panel on each call, so it always reflects the panel's
    // current target and sense.
    const SuccessPanel &panel = m_shell.successPanel();
    return {panel.target(), panel.greaterSelected(), panel.lessSelected()};
}

bool RollerWindow::readyToJudge()
{
    if (!m_successBox->isChecked() || !m_shell.successPanel().targetEmpty())
        return true;
    dialogs().message(tr("Target numbers must be 2 or greater."));
    m_shell.successPanel().focusTarget();
    return false;
}

// With the test on, both limits must hold. For example, 50 dice need room for 50 lines in the
// results list and roomForDice of at least 50.
bool RollerWindow::roomFor(qint64 lines, qint64 dice)
{
    if (lines <= m_resultsList->room() && (!m_successBox->isChecked() || dice <= m_shell.successPanel().roomForDice()))
        return true;
    dialogs().message(tr("This roll would pass the most lines a list can hold, so no dice were rolled.\n"
                         "Clear Results empties the lists; then roll again."));
    return false;
}

void RollerWindow::rollIntoLists(qint64 lines, const std::function<void(DieOutput)> &roll)
{
    // The lists are cleared but keep their blocks, so each roll reuses the storage.
    m_sorted.successes.clear(LineModel::keptBlocks);
    m_sorted.failures.clear(LineModel::keptBlocks);
    m_resultsList->appendWritten(lines, [&](Lines &results) { roll({results, m_sorted.successes, m_sorted.failures}); });
    if (m_successBox->isChecked())
        m_shell.successPanel().addDice(m_sorted.successes, m_sorted.failures);
}

void RollerWindow::totalAndSummary()
{
    // Example: shown total 10, applied modifier +2, pending +3, rollSum 7 gives 10 − 2 + 3 + 7 =
    // 18, and the +3 becomes the applied modifier.
    m_totalFigure->setFigure(updateRunningTotal(m_variables, m_totalFigure->text()));
    // A player who cannot see the screen hears what the roll shows, in the
    // order it is read: the total with its caption, then the summary.
    QStringList said{m_totalCaption->text() + u' ' + m_totalFigure->text()};
    if (m_successBox->isChecked()) {
        SuccessPanel &panel = m_shell.successPanel();
        panel.showSummary(m_variables.successes, m_variables.diceTotal);
        said += panel.shownSummary();
    }
    m_announcer->announce(said);
}

void RollerWindow::clearResults()
{
    // The counters and the panel's results are cleared together, so the next summary starts from
    // zero dice.
    m_resultsList->clear();
    m_rollButton->setFocus();
    m_totalFigure->setFigure({});
    m_variables.diceTotal = 0;
    m_variables.successes = 0;
    if (m_successBox->isChecked())
        m_shell.successPanel().clearResults();
}

void RollerWindow::askToQuit()
{
    // Only a Yes answer ends the program, through the shell's ender service.
    if (dialogs().message(tr("Are you sure you wish to quit?"), Buttons::YesNo) == Answer::Yes)
        m_shell.services().ender.end();
}

// This writes only the shared state; dieSides in the variables is set by the caller.
void RollerWindow::setCurrentSides(qint16 sides) { m_shell.state().currentSides = sides; }
