/*
 * Builds the About window from a table of control rows, puts help's shared contact address into
 * its contact label, and wires its two buttons: Back closes the window, and Help asks the shell to
 * show help and then closes this one. The constructor is private, so windows are made through
 * load, which constructs one and centres it on the shell's screen. The caller keeps the returned
 * pointer.
 */
#include "help/aboutwindow.h"

#include <QPushButton>

#include "help/pages.h"
#include "ui/controls.h"
#include "platform/services.h"
#include "roles/shell.h"

namespace {

// One row per control, read by buildControls. The contact label's text is left empty here and
// filled in by the constructor from help::contactAddress, so the address is stored in one place.
// QT_TRANSLATE_NOOP files each text under the frmAbout context for the translation tools without
// translating it here.
constexpr ControlRow controls[] = {
    {"lblNotes", Kind::Label, QT_TRANSLATE_NOOP("frmAbout", "Notes"), 120, 120, 735, 255, nullptr, nullptr, Plain, nullptr, nullptr,
     "MS Sans Serif,12,bold"},
    {"lblNoInterest", Kind::Label, QT_TRANSLATE_NOOP("frmAbout", "Which are probably of no interest to you (the user)."), 480, 480, 3570, 195,
     nullptr, nullptr, AutoSize},
    {"lblParagraph1", Kind::Label,
     QT_TRANSLATE_NOOP("frmAbout", "Cubeteer began as a small text-mode program, written one evening because typing a few lines seemed "
     "easier than buying a bag of dice for the next game."),
     120, 960, 4335, 975, nullptr, nullptr, WordWrap},
    {"lblParagraph2", Kind::Label,
     QT_TRANSLATE_NOOP("frmAbout", "Rewritten with windows, it kept growing: dice of every size, re-rolled sixes, a running total, success "
     "tests, even a clock with an alarm. At our gaming table it became a running joke, consulted more often "
     "than the rule books and blamed for every failed roll."),
     120, 2040, 4335, 1815, nullptr, nullptr, WordWrap},
    {"lblParagraph3", Kind::Label,
     QT_TRANSLATE_NOOP("frmAbout", "Now it is yours. If you have suggestions, comments or errors to report, please write to the address "
     "below; every letter is read."),
     120, 3960, 4335, 855, nullptr, nullptr, WordWrap},
    {"lblEMail", Kind::Label, "", 720, 4800, 3105, 240, nullptr, nullptr, Centred | AutoSize, nullptr,
     QT_TRANSLATE_NOOP("frmAbout", "Contact address"), "MS Sans Serif,9.75,bold"},
    {"cmdBack", Kind::Button, QT_TRANSLATE_NOOP("frmAbout", "&Back to the  Cubeteer"), 960, 5280, 975, 615},
    {"cmdHelp", Kind::Button, QT_TRANSLATE_NOOP("frmAbout", "I need  HELP!"), 2640, 5280, 1095, 615},
};

} // namespace

AboutWindow::AboutWindow(Shell &shell, QWidget *owner) : Form(QStringLiteral("frmAbout"), owner), m_shell(shell)
{
    standAlone();
    setWindowTitle(tr("About Cubeteer"));
    // On the desktop's inactive-border grey.
    QPalette p = palette();
    // The window background becomes the Inactive group's Midlight colour. Without
    // setAutoFillBackground below, the palette's Window colour would not be painted.
    p.setColor(QPalette::Window, p.color(QPalette::Inactive, QPalette::Midlight));
    setPalette(p);
    setAutoFillBackground(true);
    setClientSize(4575, 6045);
    buildControls(this, controls);
    // The address is set after buildControls, and fitToText then sizes the label to it, so the
    // label follows the address rather than the row's laid-out width.
    auto *email = control<QLabel>(QStringLiteral("lblEMail"));
    email->setText(help::contactAddress);
    fitToText(email);
    auto *back = control<QPushButton>(QStringLiteral("cmdBack"));
    // Back serves as both the default and the cancel button, so both roles end in goBack.
    setDefaultButton(back);
    setCancelButton(back);
    connect(back, &QPushButton::clicked, this, &AboutWindow::goBack);
    connect(control<QPushButton>(QStringLiteral("cmdHelp")), &QPushButton::clicked, this,
            &AboutWindow::openHelp);
}

AboutWindow *AboutWindow::load(Shell &shell, QWidget *owner)
{
    auto *w = new AboutWindow(shell, owner);
    w->centreOn(shell.services().screen);
    return w;
}

void AboutWindow::openHelp()
{
    // Help is asked for first, while this window and its shell reference are still live, and only
    // then is the window unloaded.
    m_shell.showHelp();
    unload();
}

void AboutWindow::goBack() { unload(); }

