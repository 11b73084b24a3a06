#pragma once
// What the drivers share: the program run line by line from its standard
// input, for a test that drives it from outside (an X server, a window
// manager, the accessibility bus).

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace driver {

// The last visible widget of that name: a window, or a control in one.
inline QWidget *visibleNamed(const QString &name)
{
    QWidget *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == name)
            found = top;
        for (QWidget *w : top->findChildren<QWidget *>(name))
            if (w->isVisible())
                found = w;
    }
    return found;
}

// Prints "ready", then answers each line of standard input with what
// run(line) returns, until the input ends, which ends the program.
inline int answerLines(const std::function<QString(const QString &)> &run)
{
    QTextStream out(stdout);
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[1024];
        if (!std::fgets(buffer, sizeof buffer, stdin)) {
            QCoreApplication::exit(0);
            return;
        }
        out << run(QString::fromUtf8(buffer).trimmed()) << Qt::endl;
    });
    out << "ready" << Qt::endl;
    return QApplication::exec();
}

} // namespace driver
