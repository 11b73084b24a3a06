#pragma once
// frmCubeteer: the single-size roller. One die size per roll (4, 6, 8, 10,
// 20, 100 or Other with typed sides), a dice count, an optional re-roll of
// sixes and success test, a modifier, the results list and running total.

#include "form.h"
#include "rollengine.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class ClickLabel;
class Shell;
class TextBox;

class SingleRoller : public Form, private DieContext {
    Q_OBJECT
public:
    // Creates the window in the workspace and runs its load handling.
    static SingleRoller *load(Shell &shell);

    // Button handlers; the main window's Roll, Clear and Reset call them.
    void cmdRoll_Click();
    void cmdClrRes_Click();
    void cmdClear_Click();
    void cmdExit_Click();

    const RollerVariables &variables() const { return v; }

private:
    explicit SingleRoller(Shell &shell);
    void Form_Load();
    // opt4_Click to opt100_Click: one handler for the six fixed sizes.
    void optFixed_Click(qint16 sides);
    void optOther_Click();
    void Label1_Click();
    void Label2_Click();
    void chkSixes_Click();
    void chkSuccess_Click();
    void txtDiceNum_Change();
    void txtDiceNum_LostFocus();
    void txtDiceSides_Change();
    void txtDiceSides_LostFocus();
    void txtBonus_Change();
    void SetSelected();

    bool rerollTicked() const override;
    bool successTicked() const override;
    SuccessRule successRule() const override;

    Shell &m_shell;
    RollerVariables v;
    RollEngine m_engine;
    TextBox *txtDiceNum, *txtDiceSides, *txtBonus;
    QCheckBox *chkSixes, *chkSuccess;
    QRadioButton *opt6;
    ClickLabel *txtTotal;
    QListWidget *lstResults;
    QPushButton *cmdRoll;
};
