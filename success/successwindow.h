#pragma once
// frmSuccessTest: the target number, the sense of the test, the lists the
// roll engine sorts every die into, and the summary labels. Loaded once, at
// the first reference, then only hidden, shown and moved.

#include "form.h"
#include "rollengine.h"

class QListWidget;
class QRadioButton;
class ClickLabel;
class Shell;
class TextBox;

class SuccessWindow : public Form {
    Q_OBJECT
public:
    // Creates the window in the workspace and runs its load handling.
    static SuccessWindow *load(Shell &shell);

    // The success box of a roller: ticked shows this window with the focus
    // in the target box, unticked hides it.
    static void successBoxClicked(Shell &shell, bool ticked);

    // What the roll engine reads for every die.
    SuccessRule rule() const;
    bool targetEmpty() const;
    void focusTarget();
    void addDice(const DieLists &lists);

    // Clear Results on a roller whose success box is ticked.
    void clearResults();
    // The summary after a roll; writes OrdinalText and SuccessRatio.
    void writeSummary(RollerVariables &v);

private:
    explicit SuccessWindow(Shell &shell);
    void Form_Load();
    void lblTargetNum_Click();
    void txtTargetNum_GotFocus();
    void txtTargetNum_Change();
    void txtTargetNum_LostFocus();
    void SetSelected();
    void warnIfImpossible(qint16 target);

    Shell &m_shell;
    TextBox *txtTargetNum;
    QRadioButton *optGreat, *optLess;
    QListWidget *lstSuccess, *lstFailure;
    ClickLabel *txtSuccess, *lblRatio;
};
