// Rings the alarm with the real services, once for each length given: the
// alert stays open that long, is dismissed as a window manager's close
// does, and five quiet seconds follow. tests/sound/alarmring.py records
// what is heard meanwhile. It prints when each alarm rang and when it was
// dismissed, in milliseconds of the real-time clock.
//
//   alarmsound [RING_SECONDS...]     default 60

#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <cstdio>
#include <deque>

#include "app/mainwindow.h"
#include "platform/systemservices.h"
#include "platform/textservices.h"

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::deque<double> rings;
    for (int i = 1; i < argc; ++i)
        rings.push_back(QString::fromLatin1(argv[i]).toDouble());
    if (rings.empty())
        rings.push_back(60);

    SystemServices system;
    MainWindow main(system.services);
    main.open();
    main.findChild<QAction *>(QStringLiteral("mnuClock"))->trigger();
    main.state().alarmMessage = QStringLiteral("Time Up!");

    // The alarm rings on the clock's next tick.
    const auto arm = [&] {
        main.state().alarmTime = text::formatHourMinute(QTime::currentTime());
        main.state().alarmArmed = true;
    };
    QTimer poll;
    qint64 rang = -1;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (rang < 0 && main.alarmAlert()) {
            rang = now;
            std::printf("ring %lld\n", (long long)rang);
            std::fflush(stdout);
        }
        if (rang >= 0 && main.alarmAlert() && now - rang >= qint64(rings.front() * 1000)) {
            main.alarmAlert()->close();
            std::printf("dismiss %lld\n", (long long)now);
            std::fflush(stdout);
            rings.pop_front();
            rang = -1;
            poll.stop();
            QTimer::singleShot(5000, &app, [&] {
                if (rings.empty()) {
                    QCoreApplication::exit(0);
                    return;
                }
                arm();
                poll.start();
            });
        }
    });
    poll.start(10);
    arm();
    return app.exec();
}
