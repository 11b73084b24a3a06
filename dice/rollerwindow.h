#pragma once
// What every roller window has: the modifier box and the running total, the
// reroll and success boxes, the results list, the steps after a roll, Clear
// Results and Exit. A roller adds its control table, its size choice, its
// Roll and its Reset Form.

#include <span>
#include <vector>

#include "dice/rollengine.h"
#include "ui/controls.h"
#include "ui/entryrules.h"
#include "ui/form.h"
#include "roles/roller.h"

class Announcer;
class ListBox;
class QCheckBox;
class QLabel;
class QPushButton;
class Shell;

class RollerWindow : public Form, public Roller, protected DieContext {
    Q_OBJECT
public:
    // Roll Dice and Reset Form are each roller's own.
    void clearResults() override;
    // Exit: the quit question.
    void askToQuit();

    const RollerVariables &variables() const { return m_variables; }

    Form &form() override { return *this; }
    void showWindow() override { Form::showWindow(); }
    void hideWindow() override { Form::hideWindow(); }
    bool successTicked() const override;
    void setSuccessTicked(bool ticked) override;

protected:
    // A close from outside is the Exit button: the quit question.
    void closeRequested() override { askToQuit(); }

    RollerWindow(Shell &shell, const QString &name, const QString &caption, int widthTwips, int heightTwips,
                 std::span<const ControlRow> controls);

    // Opens the window in the workspace, then sets its starting values.
    void open();
    // An empty total, no dice counted, six sides, the top left corner of the
    // workspace, a plain "+" modifier; a roller adds its own.
    virtual void setDefaults();
    // The end of Reset Form both rollers share, after their size boxes:
    // reroll and success unticked, the modifier back to a plain "0".
    void resetCommon();

    // Attaches the roller's own entry rows together with the modifier box's.
    void attachRules(std::vector<entry::ChangeRow> changes, std::vector<entry::LeaveRow> leaves);
    // The count boxes' change test: ordinally greater than "0", a 16-bit number.
    static bool countAccepts(const QString &t);
    // A count text that fails only for lying beyond 16 bits ("40000"); a text
    // beginning with a minus sign keeps its own prompt.
    static bool countBeyondRange(const QString &t);
    // What a count and a number of sides that lie beyond 16 bits are told.
    static QString countRange();
    static QString sidesRange();
    // The entry rows of a count box and of an Other sides box, alike in both
    // rollers; `sidesChanged` runs after a passing sides text is stored.
    entry::ChangeRow countChangeRow(TextBox *box);
    entry::ChangeRow sidesChangeRow(TextBox *box, const QString &notNumber, std::function<void()> sidesChanged);
    entry::LeaveRow sidesLeaveRow(TextBox *box) const;

    // With the success test on and its target box empty no die can be
    // judged: says so, puts the focus into the target box and returns false.
    bool readyToJudge();
    // A roll adding `lines` to the results list and, with the success test
    // on, up to `dice` to each of the success and failure lists fits in
    // them; otherwise says so and returns false, before any die is drawn.
    bool roomFor(qint64 lines, qint64 dice);
    // A roll that adds `lines` lines: `roll` writes them straight into the
    // results list, and the dice it sorts go on to the success and failure
    // lists while the success test is on.
    void rollIntoLists(qint64 lines, const std::function<void(DieOutput)> &roll);
    // The running total, then the summary when the success test is on.
    void totalAndSummary();

    Dialogs &dialogs() const;

    // What the two rollers work on: their variables, the roll engine, the
    // reroll box, and the sides of the roller in use that every window reads.
    RollerVariables &rollVariables() { return m_variables; }
    RollEngine &engine() { return m_engine; }
    QCheckBox *rerollBox() const { return m_rerollBox; }
    void setCurrentSides(qint16 sides);

private:
    void focusModifier();
    void rerollToggled();
    void successToggled();

    bool rerollTicked() const override;
    SuccessRule successRule() const override;

    Shell &m_shell;
    RollerVariables m_variables;
    RollEngine m_engine;
    // A roll's successes and failures before they are listed; their storage
    // serves roll after roll.
    DieLists m_sorted;
    TextBox *m_modifierBox;
    FigureLabel *m_totalFigure;
    QLabel *m_totalCaption;
    QCheckBox *m_rerollBox, *m_successBox;
    ListBox *m_resultsList;
    QPushButton *m_rollButton;
    // The total and the summary after each roll, to a screen reader.
    Announcer *m_announcer;
};
