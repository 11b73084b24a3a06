#pragma once
// frmSuccessTest: the target number, the sense of the test, the lists the
// dice are sorted into, and the summary labels. Loaded once, at the first
// reference, then only hidden, shown and moved; a close from outside unticks
// the success box, as the player would to hide it.

#include "ui/form.h"
#include "roles/successpanel.h"

class ListBox;
class QRadioButton;
class ClickLabel;
class Shell;
class TextBox;

class SuccessWindow : public Form, public SuccessPanel {
    Q_OBJECT
public:
    // Creates the window in the workspace and runs its load handling.
    static SuccessWindow *load(Shell &shell);

    void showWindow() override { Form::showWindow(); }
    void hideWindow() override { Form::hideWindow(); }
    void showForTest() override;
    std::optional<qint16> target() const override;
    bool greaterSelected() const override;
    bool lessSelected() const override;
    bool targetEmpty() const override;
    void focusTarget() override;
    void addDice(const Lines &successes, const Lines &failures) override;
    qint64 roomForDice() const override;
    void showSummary(qint64 successes, qint64 dice) override;
    QStringList shownSummary() const override;
    void clearResults() override;

protected:
    void closeRequested() override;

private:
    explicit SuccessWindow(Shell &shell);
    // Empty lists, 5 twips right of the roller, tops level.
    void placeBesideRoller();
    void warnIfImpossible(const QString &target);
    // The sentence wraps within the frame and the ratio line follows it.
    void layoutSummary();

    Shell &m_shell;
    TextBox *m_targetBox;
    QRadioButton *m_greaterOption, *m_lessOption;
    ListBox *m_successList, *m_failureList;
    ClickLabel *m_summaryLine, *m_ratioLine;
    QRect m_sentencePlace, m_ratioPlace; // as laid out
};
