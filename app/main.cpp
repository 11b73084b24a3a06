#include <QApplication>
#include <QLocale>

#include "app/mainwindow.h"
#include "platform/appicon.h"
#include "platform/appinfo.h"
#include "platform/systemservices.h"
#include "translations/translations.h"

int main(int argc, char *argv[])
{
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
