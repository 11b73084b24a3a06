// A long run that must stay flat: the program with the clock panel shown,
// then with the alarm alert open, on the offscreen platform with the real
// clock, timers and beeper. Every minute it prints the resident memory and
// the live widgets and timers; at the end it compares the last minute with
// the first of each part and exits 1 when the memory grew by more than
// 1 MB or any widget or timer was left behind.
//
//   soak [CLOCK_MINUTES [ALERT_MINUTES]]     default 60 and 10

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

#include "app/mainwindow.h"
#include "platform/systemservices.h"
#include "platform/textservices.h"

namespace {

struct Sample {
    double rssMb = 0;
    qsizetype widgets = 0;
    qsizetype timers = 0;
};

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Sample sample()
{
    Sample s;
    s.rssMb = residentMb();
    s.widgets = QApplication::allWidgets().size();
    // Every timer the windows run is a child of its window; a window may
    // own another (the alert is the main window's), so each counts once.
    QSet<Timer *> all;
    for (QWidget *w : QApplication::topLevelWidgets())
        for (Timer *t : w->findChildren<Timer *>())
            all.insert(t);
    s.timers = all.size();
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clockMinutes = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 60;
    const int alertMinutes = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 10;

    SystemServices system;
    MainWindow main(system.services);
    main.open();
    main.findChild<QAction *>(QStringLiteral("mnuClock"))->trigger();

    int minute = 0;
    Sample clockFirst, alertFirst, last;
    bool failed = false;
    const auto report = [&](const char *part, const Sample &first, const Sample &now) {
        const double grew = now.rssMb - first.rssMb;
        const bool flat = grew <= 1.0 && now.widgets <= first.widgets && now.timers <= first.timers;
        std::printf("%s: resident %.2f MB after its first minute, %.2f MB at its end (%+.2f MB); widgets %lld -> "
                    "%lld; timers %lld -> %lld: %s\n",
                    part, first.rssMb, now.rssMb, grew, (long long)first.widgets, (long long)now.widgets,
                    (long long)first.timers, (long long)now.timers, flat ? "flat" : "GREW");
        failed = failed || !flat;
    };
    QTimer everyMinute;
    QObject::connect(&everyMinute, &QTimer::timeout, &app, [&] {
        ++minute;
        last = sample();
        const bool alert = minute > clockMinutes;
        std::printf("minute %d (%s): resident %.2f MB, widgets %lld, timers %lld\n", minute, alert ? "alert" : "clock",
                    last.rssMb, (long long)last.widgets, (long long)last.timers);
        std::fflush(stdout);
        if (minute == 1)
            clockFirst = last;
        if (minute == clockMinutes) {
            report("clock", clockFirst, last);
            // The alarm rings on the clock's next tick.
            main.state().alarmTime = text::formatHourMinute(QTime::currentTime());
            main.state().alarmMessage = QStringLiteral("Time Up!");
            main.state().alarmArmed = true;
        }
        if (minute == clockMinutes + 1) {
            if (!main.alarmAlert()) {
                std::printf("the alert did not open\n");
                failed = true;
            }
            alertFirst = last;
        }
        if (minute == clockMinutes + alertMinutes) {
            if (alertMinutes > 1)
                report("alert", alertFirst, last);
            QCoreApplication::exit(failed ? 1 : 0);
        }
    });
    everyMinute.start(60 * 1000);
    return app.exec();
}
