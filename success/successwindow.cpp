/*
 * Builds and runs the success test window: a frame holding the target box, a greater/less choice,
 * a list each for successes and failures, and two summary lines under them. The control table is
 * built by name in the constructor, which then looks each control up by the same names, so a name
 * changed in one place must change in the other. Rollers read the target and the selected sense
 * afresh for every die, push dice with addDice after checking roomForDice, and then call
 * showSummary. The close box goes through the roller's success tick, so the tick and this window's
 * visibility change together.
 */
#include "success/successwindow.h"

#include <QButtonGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "ui/controls.h"
#include "ui/entryrules.h"
#include "ui/listbox.h"
#include "ui/placement.h"
#include "platform/services.h"
#include "roles/roller.h"
#include "roles/sharedstate.h"
#include "roles/shell.h"
#include "success/summary.h"

namespace {

// Each row is turned into a control by buildControls; a row naming "Frame1" or "fraOptions" is
// placed inside that frame, so frames come before their contents.
constexpr ControlRow controls[] = {
    {"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("frmSuccessTest", "Success Test"), 120, 120, 3015, 4095},
    {"lblTargetNum", Kind::Label, QT_TRANSLATE_NOOP("frmSuccessTest", "&Target Number:"), 600, 360, 1215, 255, "Frame1"},
    {"txtTargetNum", Kind::Text, "2", 1800, 360, 615, 285, "Frame1",
     QT_TRANSLATE_NOOP("frmSuccessTest", "Enter a target number of 2 or greater here"), Plain, "32767"},
    {"fraOptions", Kind::Frame, "", 480, 720, 2055, 975, "Frame1", nullptr, Decorative},
    {"optGreat", Kind::Option, QT_TRANSLATE_NOOP("frmSuccessTest", "&Greater than target"), 240, 240, 1695, 255, "fraOptions",
     QT_TRANSLATE_NOOP("frmSuccessTest", "If you wish to test numbers greater than your target number, click here")},
    {"optLess", Kind::Option, QT_TRANSLATE_NOOP("frmSuccessTest", "&Less than target"), 240, 600, 1575, 255, "fraOptions",
     QT_TRANSLATE_NOOP("frmSuccessTest", "If you wish to test numbers less than your target number, click here")},
    {"lblSuccess", Kind::Label, QT_TRANSLATE_NOOP("frmSuccessTest", "Successes:"), 480, 1800, 855, 255, "Frame1"},
    {"lblFailures", Kind::Label, QT_TRANSLATE_NOOP("frmSuccessTest", "Failures:"), 1680, 1800, 855, 255, "Frame1", nullptr, Centred},
    {"lstSuccess", Kind::List, "", 600, 2040, 615, 1230, "Frame1", nullptr, Plain, "32767", QT_TRANSLATE_NOOP("frmSuccessTest", "Successes")},
    {"lstFailure", Kind::List, "", 1800, 2040, 615, 1230, "Frame1", nullptr, Plain, "32767", QT_TRANSLATE_NOOP("frmSuccessTest", "Failures")},
    {"txtSuccess", Kind::Label, "", 120, 3480, 2775, 255, "Frame1", nullptr, Centred | WordWrap, nullptr,
     QT_TRANSLATE_NOOP("frmSuccessTest", "Success summary")},
    {"lblRatio", Kind::Label, "", 120, 3720, 2775, 255, "Frame1", nullptr, Centred | WordWrap, nullptr,
     QT_TRANSLATE_NOOP("frmSuccessTest", "Success ratio")},
};

} // namespace

SuccessWindow::SuccessWindow(Shell &shell) : Form(QStringLiteral("frmSuccessTest")), m_shell(shell)
{
    setWindowTitle(tr("Success Test"));
    setClientSize(3270, 4365);
    buildControls(this, controls);
    m_targetBox = control<TextBox>(QStringLiteral("txtTargetNum"));
    m_greaterOption = control<QRadioButton>(QStringLiteral("optGreat"));
    m_lessOption = control<QRadioButton>(QStringLiteral("optLess"));
    m_successList = control<ListBox>(QStringLiteral("lstSuccess"));
    m_failureList = control<ListBox>(QStringLiteral("lstFailure"));
    m_summaryLine = control<ClickLabel>(QStringLiteral("txtSuccess"));
    m_ratioLine = control<ClickLabel>(QStringLiteral("lblRatio"));
    // Grouping the two options makes them exclusive, and Greater starts checked, so a new window
    // never has neither selected.
    auto *sense = new QButtonGroup(this);
    sense->addButton(m_greaterOption);
    sense->addButton(m_lessOption);
    m_greaterOption->setChecked(true);
    tabToChecked(sense);
    // The label places as built are kept, so layoutSummary can start again from them each time
    // rather than from a size an earlier long sentence forced.
    m_sentencePlace = m_summaryLine->geometry();
    m_ratioPlace = m_ratioLine->geometry();

    connect(control<ClickLabel>(QStringLiteral("lblTargetNum")), &ClickLabel::clicked, this,
            [this] { m_targetBox->setFocus(); });
    // The change check keeps the box to 16-bit numbers and stores nothing:
    // every die reads the box afresh.
    const auto whole = [](const QString &t) { return text::toInt16(t).has_value(); };
    // The leave check requires at least 2 and then runs warnIfImpossible with the accepted text.
    const QString targetRange = tr("Please enter a number from 2 to 32767.");
    entry::attach(shell.services().dialogs,
                  std::vector<entry::ChangeRow>{{m_targetBox, whole, tr("This value must be a number."),
                                                 nullptr, nullptr, nullptr, nullptr, targetRange}},
                  std::vector<entry::LeaveRow>{{m_targetBox, entry::Unreadable::FocusBack, {},
                                                entry::LeaveRow::AsInteger, entry::atLeast(2),
                                                tr("Target numbers must be 2 or greater."),
                                                [this](const QString &t) { warnIfImpossible(t); }, targetRange}});
}

SuccessWindow *SuccessWindow::load(Shell &shell)
{
    // The window is opened in the workspace before it is moved, so it is placed among the child
    // windows that already stand there.
    auto *w = new SuccessWindow(shell);
    w->openAsChild(shell.workspace());
    w->placeBesideRoller();
    return w;
}

void SuccessWindow::placeBesideRoller()
{
    m_successList->clear();
    moveTo(*this, besideOf(m_shell.roller().form()));
}

void SuccessWindow::showForTest()
{
    showWindow();
    focusTarget();
}

// The success box stays ticked exactly while this window shows: its
// handling hides the window and turns the success test off.
void SuccessWindow::closeRequested()
{
    // Unticking through the roller runs its click handling, which hides this window and turns the
    // test off; hiding directly is only for a box that is already clear.
    Roller &roller = m_shell.roller();
    if (roller.successTicked())
        roller.setSuccessTicked(false);
    else
        hideWindow();
}

// "2.5" reads as 2 and "3.5" as 4 (half to even); an empty box or one beyond 32767 gives nullopt.
std::optional<qint16> SuccessWindow::target() const { return text::toInt16(m_targetBox->text()); }
bool SuccessWindow::greaterSelected() const { return m_greaterOption->isChecked(); }
bool SuccessWindow::lessSelected() const { return m_lessOption->isChecked(); }
bool SuccessWindow::targetEmpty() const { return m_targetBox->text().isEmpty(); }

void SuccessWindow::focusTarget()
{
    // The sub-window is made active first: focus given to a box in an inactive child would not
    // stay there.
    m_shell.workspace()->setActiveSubWindow(subWindow());
    m_targetBox->setFocus();
}

void SuccessWindow::addDice(const Lines &successes, const Lines &failures)
{
    m_successList->append(successes);
    m_failureList->append(failures);
}

// The smaller room is the limit, because any die may land in either list.
qint64 SuccessWindow::roomForDice() const { return std::min(m_successList->room(), m_failureList->room()); }

void SuccessWindow::clearResults()
{
    m_successList->clear();
    m_summaryLine->clear();
    m_ratioLine->clear();
    m_failureList->clear();
    // Laying out again after the clear lets a sentence that had wrapped onto extra lines give its
    // height back.
    layoutSummary();
}

void SuccessWindow::layoutSummary()
{
    // Each line is as tall as its wrapped text needs, never shorter than its place as built.
    const auto tall = [](QLabel *l, const QRect &place) {
        return std::max(place.height(), l->heightForWidth(place.width()));
    };
    m_summaryLine->setGeometry(m_sentencePlace.x(), m_sentencePlace.y(), m_sentencePlace.width(),
                            tall(m_summaryLine, m_sentencePlace));
    // The ratio line is pushed down below the sentence when the sentence grew: a sentence at 232
    // whose height goes from 17 to 34 ends at 265, so a ratio line placed at 248 moves to 266.
    m_ratioLine->setGeometry(m_ratioPlace.x(), std::max(m_ratioPlace.y(), m_summaryLine->geometry().bottom() + 1),
                          m_ratioPlace.width(), tall(m_ratioLine, m_ratioPlace));
    growToHold(m_ratioLine->parentWidget());
}

void SuccessWindow::showSummary(qint64 successes, qint64 dice)
{
    const summary::Result r = summary::summarize(successes, dice);
    m_summaryLine->setText(r.sentence);
    m_ratioLine->setVisible(r.ratioVisible);
    // With no caption the ratio line keeps its old text, and only its visibility changes.
    if (r.ratioCaption)
        m_ratioLine->setText(*r.ratioCaption);
    layoutSummary();
}

QStringList SuccessWindow::shownSummary() const
{
    QStringList shown{m_summaryLine->text()};
    // Visibility is checked against the frame rather than the screen, so the ratio still counts
    // while this window itself is hidden.
    if (m_ratioLine->isVisibleTo(m_ratioLine->parentWidget()) && !m_ratioLine->text().isEmpty())
        shown << m_ratioLine->text();
    return shown;
}

// A target above every side of the dice in use cannot be reached while
// dice must reach it and sixes are not re-rolled. The roller in use says
// both: the shared reroll flag may still hold a roller's tick from before a
// switch of mode.
void SuccessWindow::warnIfImpossible(const QString &target)
{
    const Roller &roller = m_shell.roller();
    const int sides = roller.largestSides();
    // No warning for the Less sense, for a roller that re-rolls sixes, or with no usable die size.
    // With 6 sides, "7" warns and "6" does not, and an unreadable target counts as 0, so it never
    // warns.
    if (!m_greaterOption->isChecked() || roller.rerollsSixes() || sides < 2
        || text::toInt16(target).value_or(0) <= sides)
        return;
    m_shell.services().dialogs.message(tr("You can't possibly succede.\rYou only have %1 sides on a die.").arg(text::fromInt(sides)),
                                       Buttons::Ok, tr("You will fail"), Icon::Warning);
}
