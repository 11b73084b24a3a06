#include <QApplication>
#include <random>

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

    SystemClock clock;
    MixingRandom random(clock, std::random_device{}());
    QtDialogs dialogs;
    SystemBeeper beeper;
    AppEnder ender;
    QtTimers timers;
    QtScreen screen;
    Services services{clock, random, dialogs, beeper, ender, timers, screen};

    MainWindow main(services);
    main.startUp();
    return app.exec();
}
