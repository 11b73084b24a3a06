#include <QApplication>

#include "app/mainwindow.h"
#include "platform/appicon.h"
#include "platform/appinfo.h"
#include "platform/systemservices.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(appinfo::title);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(appinfo::major).arg(appinfo::minor).arg(appinfo::revision));
    QApplication::setWindowIcon(appIcon());

    SystemServices system;
    MainWindow main(system.services);
    main.startUp();
    return app.exec();
}
