// The program with Qt's own message and input boxes (the other services
// fake), driven line by line from its standard input, for a test that runs
// it under a window manager. Commands:
//   trigger NAME        runs a menu item
//   type NAME TEXT      types into the visible box of that name
//   window NAME         the X window of the visible top-level window of that
//                       name (frmMDIMain, frmAbout, MsgBox, InputBox...)
//   close NAME          closes that window as a window manager's close does
// Each answers at once ("ok", a number, or "error ..."); trigger and type
// act after answering, as what they open may keep the program in a box's
// own loop until it is answered. Prints "ready" once the main window shows.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "platform/systemservices.h"
#include "fakes/fakeservices.h"
#include "tests/support/driver.h"

namespace {

QString run(MainWindow &main, const QString &line)
{
    const QString command = line.section(u' ', 0, 0);
    const QString name = line.section(u' ', 1, 1);
    if (command == u"trigger") {
        auto *a = main.findChild<QAction *>(name);
        if (!a)
            return QStringLiteral("error no item ") + name;
        QTimer::singleShot(0, a, &QAction::trigger);
    } else if (command == u"type") {
        auto *box = qobject_cast<QLineEdit *>(driver::visibleNamed(name));
        if (!box)
            return QStringLiteral("error no box ") + name;
        const QString text = line.section(u' ', 2);
        QTimer::singleShot(0, box, [box, text] {
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClicks(box, text);
        });
    } else if (command == u"window" || command == u"close") {
        QWidget *w = driver::visibleNamed(name);
        if (!w || !w->isWindow())
            return QStringLiteral("error no window ") + name;
        if (command == u"close") {
            QTimer::singleShot(0, w, &QWidget::close);
            return QStringLiteral("ok");
        }
        return QString::number(w->winId());
    } else {
        return QStringLiteral("error unknown command ") + command;
    }
    return QStringLiteral("ok");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cubeteer"));
    FakeServices fakes;
    QtDialogs dialogs;
    Services services{fakes.clock, fakes.random, dialogs, fakes.beeper, fakes.ender, fakes.timers, fakes.screen};
    MainWindow main(services);
    main.open();
    main.activateWindow();
    if (!QTest::qWaitForWindowExposed(&main))
        return 1;

    return driver::answerLines([&](const QString &line) { return run(main, line); });
}
