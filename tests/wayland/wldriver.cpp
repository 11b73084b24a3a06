// The program as it starts and ends, on its real services, for a test that
// runs it on a Wayland compositor: the splash window, closed by a click on
// its name; the main window with the single-size roller; the close box's
// quit question, answered Yes. Each step prints a line; a step that fails
// prints "FAIL: " and why and ends with exit status 1. Otherwise the
// program ends as Yes ends it, with its own exit status.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>

#include "app/mainwindow.h"
#include "app/splashwindow.h"
#include "platform/appicon.h"
#include "platform/systemservices.h"

namespace {

constexpr int waitMs = 10000;

void say(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

[[noreturn]] void fail(const QString &why)
{
    say(QStringLiteral("FAIL: ") + why);
    std::exit(1);
}

bool exposed(QWidget *w)
{
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As the program names itself to the compositor.
    QApplication::setApplicationName(QStringLiteral("Cubeteer"));
    QApplication::setWindowIcon(appIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Cubeteer"));
    if (QGuiApplication::platformName() != u"wayland")
        fail(QStringLiteral("the program runs on the platform \"%1\", not Wayland")
                 .arg(QGuiApplication::platformName()));
    say(QStringLiteral("on Wayland"));

    SystemServices system;
    MainWindow main(system.services);
    QPointer<SplashWindow> splash = main.startUp();
    if (!QTest::qWaitForWindowExposed(splash, waitMs))
        fail(QStringLiteral("the splash window was not shown in %1 ms").arg(waitMs));
    say(QStringLiteral("splash window shown"));
    auto *name = splash->findChild<QLabel *>(QStringLiteral("lblProductName"));
    if (!name)
        fail(QStringLiteral("the splash window has no lblProductName"));
    QTest::mouseClick(name, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return splash.isNull() || !splash->isVisible(); }, waitMs))
        fail(QStringLiteral("a click on the splash window's name left it open"));
    if (!QTest::qWaitForWindowExposed(&main, waitMs))
        fail(QStringLiteral("the main window was not shown in %1 ms of the splash window's close").arg(waitMs));
    RollerWindow *roller = main.rollerWindow();
    if (!roller || roller->objectName() != u"frmCubeteer" || !roller->isVisible())
        fail(QStringLiteral("the main window does not show the single-size roller"));
    say(QStringLiteral("main window shown with the single-size roller"));

    // The box runs its own loop: answered from a timer, once it shows.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &app, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!exposed(box))
            return;
        if (box->text() != u"Are you sure you wish to quit?")
            fail(QStringLiteral("the box shown asks \"%1\"").arg(box->text()));
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        if (!yes)
            fail(QStringLiteral("the quit question has no Yes button"));
        say(QStringLiteral("quit question answered Yes"));
        QTest::mouseClick(yes, Qt::LeftButton);
    });
    answer.start(50);
    QTimer::singleShot(waitMs, &app, [] {
        fail(QStringLiteral("the program did not end in %1 ms of its close").arg(waitMs));
    });
    // As the close box closes it.
    QTimer::singleShot(0, &main, &QWidget::close);
    return QApplication::exec();
}
