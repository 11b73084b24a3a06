// What the 1 ms timers cost: the CPU time over 10 s of the program with the
// clock panel shown, of the program with the alarm alert open, and of a bare
// Qt program whose only work is a 1 ms timer, each in a process of its own,
// on the offscreen platform with the real clock, timers and beeper.
// Prints each figure in seconds and the two ratios to the bare timer.
//
//   clockbench            all three, one after the other
//   clockbench MODE SECS  one of them (bare, clock or alert), for SECS seconds

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

#include "app/mainwindow.h"
#include "platform/systemservices.h"
#include "platform/textservices.h"

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs one mode in this process and prints the CPU time it took.
int runMode(const QString &mode, int seconds, int argc, char *argv[])
{
    QApplication app(argc, argv);
    SystemServices system;
    Services &services = system.services;
    std::unique_ptr<MainWindow> main;
    QTimer bare;
    if (mode == u"bare") {
        QObject::connect(&bare, &QTimer::timeout, &bare, [] {});
        bare.start(1);
    } else {
        main = std::make_unique<MainWindow>(services);
        main->open();
        main->findChild<QAction *>(QStringLiteral("mnuClock"))->trigger();
        if (mode == u"alert") {
            // Rings on the clock's next tick.
            main->state().alarmTime = text::formatHourMinute(QTime::currentTime());
            main->state().alarmMessage = QStringLiteral("Time Up!");
            main->state().alarmArmed = true;
        }
    }
    // Measured from when the windows stand, not while they are built.
    double start = 0;
    QTimer::singleShot(500, &app, [&] { start = cpuSeconds(); });
    QTimer::singleShot(500 + seconds * 1000, &app, [&] {
        if (mode == u"alert" && !main->alarmAlert())
            std::fprintf(stderr, "clockbench: the alert did not open\n");
        std::printf("%.3f\n", cpuSeconds() - start);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

double child(const QString &mode, int seconds)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {mode, QString::number(seconds)});
    p.waitForFinished(-1);
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3)
        return runMode(QString::fromLatin1(argv[1]), QString::fromLatin1(argv[2]).toInt(), argc, argv);

    QCoreApplication app(argc, argv);
    constexpr int seconds = 10;
    const double bare = child(QStringLiteral("bare"), seconds);
    const double clock = child(QStringLiteral("clock"), seconds);
    const double alert = child(QStringLiteral("alert"), seconds);
    std::printf("bare_timer_cpu_s: %.3f\n", bare);
    std::printf("clock_cpu_s: %.3f\n", clock);
    std::printf("alert_cpu_s: %.3f\n", alert);
    std::printf("clock_cpu_ratio: %.2f\n", clock / bare);
    std::printf("alert_cpu_ratio: %.2f\n", alert / bare);
    return 0;
}
