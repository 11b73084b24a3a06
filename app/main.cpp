#include <QApplication>
#include <QLocale>

#include "app/mainwindow.h"
#include "platform/appicon.h"
#include "platform/appinfo.h"
#include "platform/systemservices.h"
#include "translations/translations.h"

int main(int argc, char *argv[])
{
    // X11 where an X server is there, XWayland on a Wayland desktop too: the
    // program places its windows, and a Wayland client cannot place its own
    // top-level windows. Qt 6.4 takes Wayland wherever WAYLAND_DISPLAY is set
    // and its plugin is installed. Wayland stays the fallback (an X server
    // named but gone), and a platform the player names stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    QApplication app(argc, argv);
    // The system's language as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    installTranslations(QLocale());
    QApplication::setApplicationName(appinfo::title);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(appinfo::major).arg(appinfo::minor).arg(appinfo::revision));
    QApplication::setWindowIcon(appIcon());
    // Desktops (Wayland ones above all) match the windows to the menu entry
    // and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Cubeteer"));

    SystemServices system;
    MainWindow main(system.services);
    main.startUp();
    return app.exec();
}
