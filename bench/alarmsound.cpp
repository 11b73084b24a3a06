// Rings the alarm with the real services and keeps the alert open for a
// while, then dismisses it as a window manager's close does, and stays a
// few seconds more: tools/alarmsound records what is heard meanwhile. It
// prints when the alarm rang and when it was dismissed, in milliseconds
// of the real-time clock.
//
//   alarmsound [RING_SECONDS]     default 60

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <cstdio>

#include "app/mainwindow.h"
#include "platform/systemservices.h"
#include "platform/textservices.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ringSeconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 60;

    SystemServices system;
    MainWindow main(system.services);
    main.open();
    main.findChild<QAction *>(QStringLiteral("mnuClock"))->trigger();
    main.state().alarmMessage = QStringLiteral("Time Up!");

    QTimer poll;
    qint64 rang = -1;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (rang < 0 && main.alarmAlert()) {
            rang = now;
            std::printf("ring %lld\n", (long long)rang);
            std::fflush(stdout);
        }
        if (rang >= 0 && main.alarmAlert() && now - rang >= ringSeconds * 1000LL) {
            main.alarmAlert()->close();
            std::printf("dismiss %lld\n", (long long)now);
            std::fflush(stdout);
            QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(0); });
        }
    });
    poll.start(10);
    // The alarm rings on the clock's next tick.
    main.state().alarmTime = text::formatHourMinute(QTime::currentTime());
    main.state().alarmArmed = true;
    return app.exec();
}
