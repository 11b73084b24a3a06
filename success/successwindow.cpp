#include "successwindow.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include "controls.h"
#include "entryrules.h"
#include "module1.h"
#include "services.h"
#include "shell.h"
#include "summary.h"

namespace {

constexpr ControlSpec controls[] = {
    {"Frame1", Kind::Frame, "Success Test", 120, 120, 3015, 4095},
    {"lblTargetNum", Kind::Label, "&Target Number:", 600, 360, 1215, 255, "Frame1"},
    {"txtTargetNum", Kind::Text, "2", 1800, 360, 615, 285, "Frame1",
     "Enter a target number of 2 or greater here"},
    {"fraOptions", Kind::Frame, "", 480, 720, 2055, 975, "Frame1"},
    {"optGreat", Kind::Option, "&Greater than target", 240, 240, 1695, 255, "fraOptions",
     "If you wish to test numbers greater than your target number, click here"},
    {"optLess", Kind::Option, "&Less than target", 240, 600, 1575, 255, "fraOptions",
     "If you wish to test numbers less than your target number, click here"},
    {"lblSuccess", Kind::Label, "Successes:", 480, 1800, 855, 255, "Frame1"},
    {"lblFailures", Kind::Label, "Failures:", 1680, 1800, 855, 255, "Frame1", nullptr, Centred},
    {"lstSuccess", Kind::List, "", 600, 2040, 615, 1230, "Frame1"},
    {"lstFailure", Kind::List, "", 1800, 2040, 615, 1230, "Frame1"},
    {"txtSuccess", Kind::Label, "", 120, 3480, 2775, 255, "Frame1", nullptr, Centred},
    {"lblRatio", Kind::Label, "", 120, 3720, 2775, 255, "Frame1", nullptr, Centred},
};

const QString notANumber = QStringLiteral("This value must be a number.");
const QString tooSmall = QStringLiteral("Target numbers must be 2 or greater.");

} // namespace

SuccessWindow::SuccessWindow(Shell &shell) : Form(QStringLiteral("frmSuccessTest")), m_shell(shell)
{
    setWindowTitle(QStringLiteral("Success Test"));
    setClientSize(3270, 4365);
    buildControls(this, controls);
    txtTargetNum = control<TextBox>(QStringLiteral("txtTargetNum"));
    optGreat = control<QRadioButton>(QStringLiteral("optGreat"));
    optLess = control<QRadioButton>(QStringLiteral("optLess"));
    lstSuccess = control<QListWidget>(QStringLiteral("lstSuccess"));
    lstFailure = control<QListWidget>(QStringLiteral("lstFailure"));
    txtSuccess = control<ClickLabel>(QStringLiteral("txtSuccess"));
    lblRatio = control<ClickLabel>(QStringLiteral("lblRatio"));
    optGreat->setChecked(true);

    connect(control<ClickLabel>(QStringLiteral("lblTargetNum")), &ClickLabel::clicked, this,
            &SuccessWindow::lblTargetNum_Click);
    connect(txtTargetNum, &TextBox::gotFocus, this, &SuccessWindow::txtTargetNum_GotFocus);
    connect(txtTargetNum, &TextBox::lostFocus, this, &SuccessWindow::txtTargetNum_LostFocus);
    connect(txtTargetNum, &QLineEdit::textChanged, this, &SuccessWindow::txtTargetNum_Change);
}

SuccessWindow *SuccessWindow::load(Shell &shell)
{
    auto *w = new SuccessWindow(shell);
    w->openAsChild(shell.workspace());
    w->Form_Load();
    return w;
}

void SuccessWindow::Form_Load()
{
    lstSuccess->clear();
    const Form &roller = m_shell.rollerOfCurrentMode();
    // Single-precision sums: the window stands 5 twips right of the roller.
    const float left = float(roller.width() + roller.left()) + 5.0f;
    moveTo(left, roller.top());
}

void SuccessWindow::successBoxClicked(Shell &shell, bool ticked)
{
    if (ticked) {
        SuccessWindow &w = shell.frmSuccessTest();
        QMdiSubWindow *sub = w.subWindow();
        sub->show();
        shell.workspace()->setActiveSubWindow(sub);
        w.focusTarget();
        shell.state().SuccessTestOn = true;
    } else {
        if (SuccessWindow *w = shell.loadedSuccessTest())
            w->subWindow()->hide();
        shell.state().SuccessTestOn = false;
    }
}

SuccessRule SuccessWindow::rule() const
{
    return {text::toInt16(txtTargetNum->text()), optGreat->isChecked(), optLess->isChecked()};
}

bool SuccessWindow::targetEmpty() const { return txtTargetNum->text().isEmpty(); }

void SuccessWindow::focusTarget()
{
    m_shell.workspace()->setActiveSubWindow(subWindow());
    txtTargetNum->setFocus();
}

void SuccessWindow::addDice(const DieLists &lists)
{
    lstSuccess->addItems(lists.successes);
    lstFailure->addItems(lists.failures);
}

void SuccessWindow::clearResults()
{
    lstSuccess->clear();
    txtSuccess->clear();
    lblRatio->clear();
    lstFailure->clear();
}

void SuccessWindow::writeSummary(RollerVariables &v)
{
    const summary::Result r = summary::summarize(v.Successes, v.DiceTotal);
    txtSuccess->setText(r.sentence);
    if (r.ordinalText)
        v.OrdinalText = *r.ordinalText;
    lblRatio->setVisible(r.ratioVisible);
    if (r.ratio)
        v.SuccessRatio = *r.ratio;
    if (r.ratioCaption)
        lblRatio->setText(*r.ratioCaption);
}

void SuccessWindow::lblTargetNum_Click() { txtTargetNum->setFocus(); }

void SuccessWindow::txtTargetNum_GotFocus() { SetSelected(); }

void SuccessWindow::SetSelected() { selectFocusedText(); }

void SuccessWindow::txtTargetNum_Change()
{
    if (txtTargetNum->text().isEmpty())
        return;
    entry::rePromptInPlace(m_shell.services().dialogs, notANumber, txtTargetNum, entry::isInt16);
}

void SuccessWindow::txtTargetNum_LostFocus()
{
    if (!text::isNumeric(txtTargetNum->text())) {
        txtTargetNum->setFocus();
        return;
    }
    // The change check lets only 16-bit numbers into the box.
    qint16 target = text::toInt16(txtTargetNum->text()).value_or(0);
    target = entry::heldRePrompt(m_shell.services().dialogs, tooSmall, target,
                                 [](qint16 t) { return t >= 2; });
    warnIfImpossible(target);
    txtTargetNum->setText(text::fromInt(target));
}

// A target above every side of the dice in use cannot be reached while
// dice must reach it and sixes are not re-rolled.
void SuccessWindow::warnIfImpossible(qint16 target)
{
    const int sides = m_shell.largestRollerSides();
    if (!optGreat->isChecked() || m_shell.state().RerollSixes || sides < 2 || target <= sides)
        return;
    m_shell.services().dialogs.message(QStringLiteral("You can't possibly succede.\rYou only have ")
                                           + text::fromInt(sides) + QStringLiteral(" sides on a die."),
                                       Buttons::Ok, QStringLiteral("You will fail"), Icon::Warning);
}
