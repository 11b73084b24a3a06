// The program on fake services, driven line by line from its standard input,
// for a test that reads it through the accessibility bus as a screen reader
// does. It starts as the program does, with the splash window. Commands:
//   fire TIMER               ticks every active timer of that name once
//   advance MS               moves the clock on
//   faces SIDES V...         the next dice rolled show these faces
//   every FRACTION           every die after those draws this fraction
//   key KEY                  a key (F2, Escape, ...) through the window system, to the active window
//   click NAME               clicks the one visible control of that name
//   type NAME TEXT           replaces a box's text by typing
//   trigger NAME             runs a menu item
//   alert MESSAGE            the alarm rings with this message
//   read NAME                answers "ok " and the text of the one visible control of that name
// Each command answers "ok" (or "error ...") on standard output once done.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "app/mainwindow.h"
#include "ui/accessibility.h"
#include "fakes/fakeservices.h"
#include "tests/support/driver.h"

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QString run(FakeServices &fakes, MainWindow &main, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString rest = line.section(u' ', 1);
    if (command == u"fire") {
        fakes.timers.fire(rest);
    } else if (command == u"advance") {
        fakes.clock.advance(rest.toLongLong());
    } else if (command == u"faces") {
        const QStringList v = rest.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < v.size(); ++i)
            fakes.random.queueFaces(v[0].toInt(), {v[i].toInt()});
    } else if (command == u"every") {
        fakes.random.fallback = [f = rest.toFloat()] { return f; };
    } else if (command == u"key") {
        const int key = QKeySequence::fromString(rest)[0].toCombined();
        // No window manager gives the main window back its activation.
        QWidget *active = QApplication::activeWindow();
        if (!active || !active->isVisible()) {
            main.activateWindow();
            // Best effort: the next command fails plainly if it did not take.
            std::ignore = QTest::qWaitForWindowActive(&main, 2000);
            active = &main;
        }
        QWindow *target = active->windowHandle();
        QTest::keyClick(target, Qt::Key(key));
    } else if (command == u"click") {
        QWidget *w = driver::visibleNamed(rest);
        if (!w)
            return QStringLiteral("error no visible ") + rest;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    } else if (command == u"type") {
        auto *box = qobject_cast<QLineEdit *>(driver::visibleNamed(line.section(u' ', 1, 1)));
        if (!box)
            return QStringLiteral("error no box ") + line.section(u' ', 1, 1);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        box->selectAll();
        QTest::keyClicks(box, line.section(u' ', 2));
    } else if (command == u"trigger") {
        auto *a = main.findChild<QAction *>(rest);
        if (!a)
            return QStringLiteral("error no item ") + rest;
        a->trigger();
    } else if (command == u"alert") {
        main.state().alarmMessage = rest;
        main.showAlarmAlert();
    } else if (command == u"read") {
        QWidget *w = driver::visibleNamed(rest);
        if (!w)
            return QStringLiteral("error no visible ") + rest;
        settle();
        if (auto *box = qobject_cast<QLineEdit *>(w))
            return QStringLiteral("ok ") + box->text();
        if (auto *label = qobject_cast<QLabel *>(w))
            return QStringLiteral("ok ") + label->text();
        return QStringLiteral("error no text in ") + rest;
    } else {
        return QStringLiteral("error unknown command ") + command;
    }
    settle();
    return QStringLiteral("ok");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cubeteer"));
    FakeServices fakes;
    fakes.clock.set(QDateTime(QDate(2024, 3, 9), QTime(23, 33, 33)));
    MainWindow main(fakes.services);
    main.startUp();
    // The announcements reach the screen reader in real time, spaced as the
    // real timer spaces them.
    QTimer announcing;
    QObject::connect(&announcing, &QTimer::timeout, &main,
                     [&fakes] { fakes.timers.fire(QStringLiteral("announceTimer")); });
    announcing.start(Announcer::gapMs);

    return driver::answerLines([&](const QString &line) { return run(fakes, main, line); });
}
