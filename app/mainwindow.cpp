#include "mainwindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "appicon.h"
#include "services.h"
#include "splashwindow.h"
#include "twips.h"

namespace {

enum MenuFlag : unsigned { NoFlag = 0, Checkable = 1, Checked = 2, Hidden = 4, Separator = 8 };

struct MenuSpec {
    const char *parent; // null: on the menu bar
    const char *name;
    const char *caption;
    QKeyCombination key;
    unsigned flags;
    void (MainWindow::*handler)();
};

} // namespace

MainWindow::MainWindow(Services &services) : m_services(services)
{
    setObjectName(QStringLiteral("frmMDIMain"));
    setWindowTitle(QStringLiteral("Cubeteer v. 3.2 (beta)"));
    setWindowIcon(appIcon());
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("workspace"));
    // Child windows may lie outside the client area (the success test window
    // beside the roller): scroll bars let the player reach them.
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_workspace);
    createMenus();
}

MainWindow::~MainWindow() = default;

SplashWindow *MainWindow::startUp()
{
    auto *splash = new SplashWindow(m_services.timers);
    connect(splash, &SplashWindow::unloaded, this, &MainWindow::MDIForm_Load);
    splash->show();
    return splash;
}

void MainWindow::createMenus()
{
    const MenuSpec menus[] = {
        {nullptr, "mnuAction", "&Action", {}, NoFlag, nullptr},
        {"mnuAction", "mnuRoll", "&Roll", Qt::Key_F2, NoFlag, &MainWindow::mnuRoll_Click},
        {"mnuAction", "mnuClear", "&Clear", Qt::Key_F3, NoFlag, &MainWindow::mnuClear_Click},
        {"mnuAction", "mnuReset", "R&eset", Qt::Key_F4, NoFlag, &MainWindow::mnuReset_Click},
        {"mnuAction", "mnuDash1", "-", {}, Separator, nullptr},
        {"mnuAction", "mnuExit", "E&xit", {}, NoFlag, &MainWindow::mnuExit_Click},
        {nullptr, "mnuOptions", "&Options", {}, NoFlag, nullptr},
        {"mnuOptions", "mnuSingle", "One  Dice Side per Roll", Qt::Key_F5, Checkable | Checked, nullptr},
        {"mnuOptions", "mnuMultiples", "Multiple Dice Sides per Roll", Qt::Key_F6, Checkable, nullptr},
        {"mnuOptions", "mnuDash2", "-", {}, Separator, nullptr},
        {"mnuOptions", "mnuSnap", "Snap external forms to Main Form", {}, NoFlag, nullptr},
        {"mnuOptions", "mnuDash3", "-", {}, Separator, nullptr},
        {"mnuOptions", "mnuClock", "&Display Clock", Qt::Key_F7, Checkable, nullptr},
        {nullptr, "mnuAlarm", "A&larm", {}, Hidden, nullptr},
        {nullptr, "mnuHelp", "&Help", {}, NoFlag, nullptr},
        {"mnuHelp", "mnuCubeteerHelp", "Cubeteer Help...", Qt::Key_F1, NoFlag, nullptr},
        {"mnuHelp", "mnuDash4", "-", {}, Separator, nullptr},
        {"mnuHelp", "mnuAbout", "About Cubeteer...", {}, NoFlag, nullptr},
    };
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QHash<QString, QMenu *> parents;
    for (const MenuSpec &m : menus) {
        const QString name = QString::fromLatin1(m.name);
        const QString caption = QString::fromUtf8(m.caption);
        QAction *action;
        if (!m.parent) {
            // A top-level entry with no items (Alarm) is an action of its own.
            const bool hasItems = std::any_of(std::begin(menus), std::end(menus), [&](const MenuSpec &c) {
                return c.parent && name == QLatin1String(c.parent);
            });
            if (hasItems) {
                QMenu *menu = bar->addMenu(caption);
                menu->setObjectName(name);
                parents.insert(name, menu);
                action = menu->menuAction();
            } else {
                action = bar->addAction(caption);
            }
        } else if (m.flags & Separator) {
            action = parents.value(QString::fromLatin1(m.parent))->addSeparator();
            action->setText(caption);
        } else {
            action = parents.value(QString::fromLatin1(m.parent))->addAction(caption);
        }
        action->setObjectName(name);
        if (m.key != QKeyCombination())
            action->setShortcut(m.key);
        action->setCheckable(m.flags & Checkable);
        action->setChecked(m.flags & Checked);
        action->setVisible(!(m.flags & Hidden));
        if (m.flags & Separator)
            continue;
        const auto handler = m.handler;
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // Only the handlers change the check marks.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            if (handler)
                (this->*handler)();
        });
    }
}

QAction *MainWindow::item(const char *name) const
{
    return findChild<QAction *>(QString::fromLatin1(name));
}

void MainWindow::MDIForm_Load()
{
    move(twips::toPixels(2475), twips::toPixels(1770));
    resize(twips::toPixels(4440), twips::toPixels(5250));
    show();
    m_single = SingleRoller::load(*this);
    m_single->subWindow()->setWindowIcon(appIcon());
    m_single->subWindow()->show();
    m_workspace->setActiveSubWindow(m_single->subWindow());
}

bool MainWindow::singleChecked() const { return item("mnuSingle")->isChecked(); }
bool MainWindow::multiplesChecked() const { return item("mnuMultiples")->isChecked(); }

Form &MainWindow::rollerOfCurrentMode() { return *m_single; }

int MainWindow::largestRollerSides() { return m_single ? m_single->variables().DieSides : 0; }

SuccessWindow &MainWindow::frmSuccessTest()
{
    if (!m_successTest)
        m_successTest = SuccessWindow::load(*this);
    return *m_successTest;
}

void MainWindow::mnuRoll_Click()
{
    if (singleChecked())
        m_single->cmdRoll_Click();
}

void MainWindow::mnuClear_Click()
{
    if (singleChecked())
        m_single->cmdClrRes_Click();
}

void MainWindow::mnuReset_Click()
{
    if (singleChecked())
        m_single->cmdClear_Click();
}

void MainWindow::mnuExit_Click() { close(); }

void MainWindow::closeEvent(QCloseEvent *e)
{
    if (MDIForm_Unload())
        e->accept();
    else
        e->ignore();
}

// True when the program ends; false cancels the unload.
bool MainWindow::MDIForm_Unload()
{
    if (m_services.dialogs.message(QStringLiteral("Are you sure you wish to quit?"), Buttons::YesNo,
                                   QStringLiteral("Exit"))
        != Answer::Yes)
        return false;
    m_services.ender.end();
    return true;
}
