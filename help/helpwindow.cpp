/*
 * Builds the help menu window from a table of rows and wires one button per help page to the
 * shell's page opener. It also hides the program's working windows while it is open and brings
 * them back when it closes. load places the window and then calls hideWorkingWindows, which hides
 * the clock panel, the roller and, while the success box is ticked, the loaded success panel, and
 * then shows help in front. returnToProgram shows those windows again under the same conditions
 * and unloads the window. It returns at once if the window is already unloaded.
 */
#include "help/helpwindow.h"

#include <QIcon>
#include <QPushButton>

#include "help/pages.h"
#include "ui/controls.h"
#include "roles/clockpanel.h"
#include "roles/roller.h"
#include "roles/shell.h"
#include "roles/successpanel.h"

namespace {

// The page buttons here are looked up by the names in the button fields of help::pages, so the two
// tables must agree. cmdReturn is wired on its own.
constexpr ControlRow controls[] = {
    {"lblHelp1", Kind::Label,
     QT_TRANSLATE_NOOP("frmHelp", "Here is where I (the designer) try to help you (the user) as best  I can, with as little actual effort on "
     "my part as possible."),
     120, 120, 5535, 495, nullptr, nullptr, WordWrap},
    {"cmdMainPic", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for a view of the Main Form (one size die per roll)."), 120, 840, 5535,
     375},
    {"cmdMainMult", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for a view of the Main Form (multiple sized dice per roll)."), 120, 1440,
     5535, 375},
    {"cmdSuccess", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for a view of the Success Test Form."), 120, 2040, 5535, 375},
    {"cmdAction", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for a view of the Action Menu items."), 120, 2640, 5535, 375},
    {"cmdOptions", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for a view of the Options Menu items."), 120, 3240, 5535, 375},
    {"cmdClock", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here for an explanation of the Clock and its functions."), 120, 3840, 5535, 375},
    {"cmdReturn", Kind::Button, QT_TRANSLATE_NOOP("frmHelp", "Click here to return to the Cubeteer."), 120, 4440, 5535, 375},
    {"lbl2", Kind::Label,
     QT_TRANSLATE_NOOP("frmHelp", "If you need more help than I've provided here, or to send a bug report, or just to tell me how you really "
     "feel about the Cubeteer, please feel free to drop me a line at:"),
     120, 5040, 5535, 615, nullptr, nullptr, WordWrap},
    {"Label1", Kind::Label, "", 120, 5640, 5535, 375, nullptr, nullptr, Centred, nullptr, QT_TRANSLATE_NOOP("frmHelp", "Contact address"),
     "MS Sans Serif,13.5,bold"},
};

} // namespace

HelpWindow::HelpWindow(Shell &shell, QWidget *owner) : Form(QStringLiteral("frmHelp"), owner), m_shell(shell)
{
    // The main window comes in front of help while it shows a picture page.
    standAlone(true, Stacking::MayGoBehind);
    setWindowTitle(tr("Cubeteer Help"));
    setWindowIcon(QIcon(QStringLiteral(":/help/helpicon.xpm")));
    setClientSize(5805, 6285);
    buildControls(this, controls);
    auto *contact = control<QLabel>(QStringLiteral("Label1"));
    contact->setText(help::contactAddress);
    // Each page row's button opens its page through the shell by window name. The name is copied
    // into the lambda as a QString.
    for (const help::PageRow &page : help::pages) {
        const QString name = QString::fromLatin1(page.name);
        connect(control<QPushButton>(QString::fromLatin1(page.button)), &QPushButton::clicked, this,
                [this, name] { m_shell.openHelpPage(name); });
    }
    connect(control<QPushButton>(QStringLiteral("cmdReturn")), &QPushButton::clicked, this,
            &HelpWindow::returnToProgram);
}

HelpWindow *HelpWindow::load(Shell &shell, QWidget *owner)
{
    auto *w = new HelpWindow(shell, owner);
    // The window is moved before it is shown, so it first appears in its place. hideWorkingWindows
    // is what shows it.
    w->moveTwips(3135, 2190);
    w->hideWorkingWindows();
    return w;
}

void HelpWindow::hideWorkingWindows()
{
    // There may be no clock panel, in which case the null pointer skips it.
    if (ClockPanel *clock = m_shell.clockPanel())
        clock->hideWindow();
    Roller &roller = m_shell.roller();
    roller.hideWindow();
    // The success panel is hidden only while the roller's success box is ticked and the panel is
    // loaded.
    if (roller.successTicked())
        if (SuccessPanel *success = m_shell.loadedSuccessPanel())
            success->hideWindow();
    // Help is shown, raised and activated after the others are hidden, so it ends up in front with
    // the focus.
    show();
    raise();
    activateWindow();
}

void HelpWindow::returnToProgram()
{
    // A call after the window is already unloaded does nothing.
    if (isUnloaded())
        return;
    // Shows the success panel, the roller and the clock panel under the same conditions that
    // hideWorkingWindows used to hide them.
    Roller &roller = m_shell.roller();
    if (roller.successTicked())
        if (SuccessPanel *success = m_shell.loadedSuccessPanel())
            success->showWindow();
    roller.showWindow();
    if (ClockPanel *clock = m_shell.clockPanel())
        clock->showWindow();
    hide();
    unload();
}
