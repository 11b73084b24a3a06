#include "app/mainwindow.h"

#include <QCloseEvent>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "app/splashwindow.h"
#include "dice/multiroller.h"
#include "dice/singleroller.h"
#include "platform/appicon.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/placement.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "ui/workspacegrowth.h"
#include "success/successwindow.h"

namespace {

using Row = MenuRow<MainWindow>;

} // namespace

MainWindow::MainWindow(Services &services) : m_services(services)
{
    setObjectName(QStringLiteral("frmMDIMain"));
    setWindowTitle(tr("Cubeteer v. 3.2 (beta)"));
    setWindowIcon(appIcon());
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    m_growth = new WorkspaceGrowth(this, m_workspace, services.screen);
    setCentralWidget(m_workspace);

    static const Row menus[] = {
        {nullptr, "mnuAction", QT_TR_NOOP("&Action"), {}, NoFlag},
        {"mnuAction", "mnuRoll", QT_TR_NOOP("&Roll"), Qt::Key_F2, NoFlag, &MainWindow::rollDice},
        {"mnuAction", "mnuClear", QT_TR_NOOP("&Clear"), Qt::Key_F3, NoFlag, &MainWindow::clearResults},
        {"mnuAction", "mnuReset", QT_TR_NOOP("R&eset"), Qt::Key_F4, NoFlag, &MainWindow::resetForm},
        {"mnuAction", "mnuDash1", "-", {}, Separator},
        {"mnuAction", "mnuExit", QT_TR_NOOP("E&xit"), {}, NoFlag, &MainWindow::quit},
        {nullptr, "mnuOptions", QT_TR_NOOP("&Options"), {}, NoFlag},
        {"mnuOptions", "mnuSingle", QT_TR_NOOP("One  Dice Side per Roll"), Qt::Key_F5, Checkable | Checked,
         &MainWindow::useSingleRoller},
        {"mnuOptions", "mnuMultiples", QT_TR_NOOP("Multiple Dice Sides per Roll"), Qt::Key_F6, Checkable,
         &MainWindow::useMultiRoller},
        {"mnuOptions", "mnuDash2", "-", {}, Separator},
        {"mnuOptions", "mnuSnap", QT_TR_NOOP("Snap external forms to Main Form"), {}, NoFlag, &MainWindow::snapWindows},
        {"mnuOptions", "mnuDash3", "-", {}, Separator},
        {"mnuOptions", "mnuClock", QT_TR_NOOP("&Display Clock"), Qt::Key_F7, Checkable, &MainWindow::toggleClock},
        {nullptr, "mnuAlarm", QT_TR_NOOP("A&larm"), {}, Hidden, &MainWindow::showAlarmDialog},
        {nullptr, "mnuHelp", QT_TR_NOOP("&Help"), {}, NoFlag},
        {"mnuHelp", "mnuCubeteerHelp", QT_TR_NOOP("Cubeteer Help..."), Qt::Key_F1, NoFlag, &MainWindow::showHelp},
        {"mnuHelp", "mnuDash4", "-", {}, Separator},
        {"mnuHelp", "mnuAbout", QT_TR_NOOP("About Cubeteer..."), {}, NoFlag, &MainWindow::showAbout},
    };
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    buildMenus<MainWindow>(menuBar(), menus, this);
    auto *modes = new QActionGroup(this);
    modes->addAction(item("mnuSingle"));
    modes->addAction(item("mnuMultiples"));
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &MainWindow::refreshAccessKeys);
}

MainWindow::~MainWindow()
{
    // The child windows close after this window has gone: nothing of theirs
    // may reach it then.
    m_workspace->disconnect(this);
    delete m_growth;
}

SplashWindow *MainWindow::startUp()
{
    auto *splash = new SplashWindow(m_services);
    connect(splash, &Form::unloaded, this, &MainWindow::open);
    splash->show();
    return splash;
}

void MainWindow::open()
{
    move(twips::toPixels(2475), twips::toPixels(1770));
    resize(twips::toPixels(4440), twips::toPixels(5250));
    show();
    // Where no window manager activates a new window, the program does.
    activateWindow();
    m_roller = loadRoller(Mode::Single);
}

RollerWindow *MainWindow::loadRoller(Mode mode)
{
    RollerWindow *r = mode == Mode::Single ? static_cast<RollerWindow *>(SingleRoller::load(*this))
                                           : MultiRoller::load(*this);
    r->subWindow()->show();
    m_workspace->setActiveSubWindow(r->subWindow());
    return r;
}

void MainWindow::useSingleRoller() { switchMode(Mode::Single); }
void MainWindow::useMultiRoller() { switchMode(Mode::Multiple); }

void MainWindow::switchMode(Mode mode)
{
    // The menu's mode group has moved the mark already.
    if (mode == m_mode)
        return;
    m_mode = mode;

    RollerWindow *old = m_roller;
    // The old roller goes: the box the player was in has nothing left to
    // check when the focus leaves it for the new one.
    dropLeaveChecks(old);
    m_roller = loadRoller(mode);
    m_roller->moveTwips(old->leftTwips(), old->topTwips());

    if (m_state.successTestOn) {
        // The success test window follows only from where its load or Snap
        // put it: 5 twips right of the old roller, tops level, exactly.
        SuccessWindow &s = *m_successTest;
        if (placeOf(s) == besideOf(*old))
            moveTo(s, besideOf(*m_roller));
        m_roller->setSuccessTicked(true);
    }

    // Discarded at once: nothing of the old roller may run after this, not
    // even a leave check its boxes still had coming.
    old->unload();
    delete old->subWindow();
}

Roller &MainWindow::roller() { return *m_roller; }

SuccessPanel &MainWindow::successPanel()
{
    if (!m_successTest)
        m_successTest = SuccessWindow::load(*this);
    return *m_successTest;
}

SuccessPanel *MainWindow::loadedSuccessPanel() { return m_successTest; }

QAction *MainWindow::item(const char *name) const
{
    auto *a = findChild<QAction *>(QString::fromLatin1(name));
    if (!a)
        qFatal("no menu item named %s", name);
    return a;
}

// A letter that a menu title and a control of the window in use share
// belongs to the control.
void MainWindow::refreshAccessKeys()
{
    const QMdiSubWindow *sub = m_workspace->activeSubWindow();
    yieldAccessKeys(menuBar(), sub && sub->widget() ? accessKeys(sub->widget()) : QSet<QChar>());
}

ClockPanel *MainWindow::clockPanel() { return m_clock; }

void MainWindow::showAlarmAlert()
{
    if (m_alert) {
        m_alert->showAgain();
        return;
    }
    m_alert = AlarmAlert::load(*this, this);
}

void MainWindow::snapWindows()
{
    const Form &r = m_roller->form();
    if (m_state.successTestOn)
        moveTo(*m_successTest, besideOf(r));
    if (item("mnuClock")->isChecked())
        moveTo(*m_clock, belowOf(r));
}

void MainWindow::toggleClock()
{
    // Qt has moved the mark already; the panel says what to do.
    QAction *clock = item("mnuClock");
    if (m_clock) {
        m_clock->unload();
        return;
    }
    m_clock = ClockWindow::load(*this);
    connect(m_clock, &Form::unloaded, this, &MainWindow::clockUnloaded);
    m_clock->subWindow()->show();
    clock->setChecked(true);
    showMenuItem(item("mnuAlarm"), true);
    refreshAccessKeys();
}

void MainWindow::clockUnloaded()
{
    item("mnuClock")->setChecked(false);
    showMenuItem(item("mnuAlarm"), false);
    refreshAccessKeys();
}

namespace {
// A window of its own brought to the front, as showing a loaded window does,
// minimized or not: a window manager may minimize a window that has no
// minimize button (openbox does).
void bringForward(QWidget *w)
{
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}
} // namespace

void MainWindow::showAlarmDialog()
{
    if (!m_alarm)
        m_alarm = AlarmDialog::load(*this, this);
    bringForward(m_alarm);
}

void MainWindow::showAbout()
{
    if (!m_about)
        m_about = AboutWindow::load(*this, this);
    bringForward(m_about);
}

void MainWindow::showHelp()
{
    if (m_help) {
        bringForward(m_help);
        return;
    }
    m_beforeHelp = QRect(pos(), size());
    m_focusBeforeHelp = focusWidget();
    m_help = HelpWindow::load(*this, this);
    connect(m_help, &Form::unloaded, this, &MainWindow::helpReturned);
    enableWorkingItems(false);
}

// Roll, Clear and Reset would act on a roller the player cannot see and
// could open a box about it; a switch of mode, the clock and Snap would
// bring windows into sight or move them while help keeps them hidden.
void MainWindow::enableWorkingItems(bool enabled)
{
    for (const char *name : {"mnuRoll", "mnuClear", "mnuReset", "mnuSingle", "mnuMultiples", "mnuSnap", "mnuClock"})
        item(name)->setEnabled(enabled);
}

void MainWindow::helpReturned()
{
    enableWorkingItems(true);
    if (QRect(pos(), size()) == m_growth->grownTo() && m_beforeHelp.isValid()) {
        move(m_beforeHelp.topLeft());
        resize(m_beforeHelp.size());
    }
    // Whole in view, though a page left open brings scroll bars.
    for (QMdiSubWindow *sub : m_workspace->subWindowList())
        if (!qobject_cast<PicturePage *>(sub->widget()))
            m_growth->hold(sub);
    returnFocus();
}

// The windows came back with whatever control Qt gave the focus meanwhile;
// the player was in another. Taken back as a window that is activated
// again gives its control the focus: no check runs, and nothing is selected.
void MainWindow::returnFocus()
{
    activateWindow();
    QWidget *control = m_focusBeforeHelp;
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    for (QMdiSubWindow *sub : m_workspace->subWindowList())
        if (sub->widget())
            dropLeaveChecks(sub->widget());
    control->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::openHelpPage(const QString &name)
{
    Loaded<PicturePage> &page = m_pages[name];
    if (!page) {
        const help::PageRow *row = help::page(name);
        if (!row)
            qFatal("no help page named %s", qPrintable(name));
        page = PicturePage::load(*this, *row);
    }
    // Placed before it shows, so that it never shows elsewhere first.
    page->moveTwips(0, 0);
    page->subWindow()->show();
    page->subWindow()->raise();
    // In front of help, which stays open behind, with the page taking keys.
    raise();
    activateWindow();
    m_workspace->setActiveSubWindow(page->subWindow());
    page->setFocus(Qt::OtherFocusReason);
}

void MainWindow::rollDice() { roller().roll(); }
void MainWindow::clearResults() { roller().clearResults(); }
void MainWindow::resetForm() { roller().resetForm(); }

void MainWindow::quit() { close(); }

// The window stays as it is either way: Yes ends the program through the
// ender, which runs no other window's unload handling.
void MainWindow::closeEvent(QCloseEvent *e)
{
    askToQuit();
    e->ignore();
}

bool MainWindow::askToQuit()
{
    if (m_services.dialogs.message(tr("Are you sure you wish to quit?"), Buttons::YesNo,
                                   tr("Exit"))
        != Answer::Yes)
        return false;
    m_services.ender.end();
    return true;
}
