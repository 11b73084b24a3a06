#pragma once
// The main window with the single-size roller, on fake services, shown and
// active, for tests that drive the real widgets. Controls are looked up
// inside the program's windows, one window at a time.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "app/mainwindow.h"
#include "ui/listbox.h"
#include "dice/rollerwindow.h"
#include "success/successwindow.h"
#include "fakes/fakeservices.h"

struct AppFixture {
    FakeServices fakes;
    std::unique_ptr<MainWindow> main;

    AppFixture()
    {
        main = std::make_unique<MainWindow>(fakes.services);
        main->open();
        activate();
    }

    RollerWindow &roller() const { return *main->rollerWindow(); }

    // The windows controls are looked up in.
    QList<QWidget *> windows() const
    {
        QList<QWidget *> out{main->rollerWindow()};
        if (main->successWindow())
            out << main->successWindow();
        return out;
    }
    // The control of that name in the one window that has it.
    template <class T = QWidget> T *w(const char *name) const
    {
        const QString n = QString::fromLatin1(name);
        T *found = nullptr;
        for (QWidget *window : windows()) {
            const QList<T *> here = window->findChildren<T *>(n);
            if (here.size() > 1 || (here.size() == 1 && found))
                qFatal("more than one control named %s", name);
            if (here.size() == 1)
                found = here.first();
        }
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QLineEdit *box(const char *name) const { return w<QLineEdit>(name); }
    QStringList lines(const char *list) const
    {
        QStringList out;
        const ListBox *l = w<ListBox>(list);
        for (int i = 0; i < l->count(); ++i)
            out << l->line(i);
        return out;
    }
    QString total() const { return w<QLabel>("txtTotal")->text(); }

    // After a modal box no window is active until one is activated again.
    void activate() const
    {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main.get()))
            qFatal("main window did not become active");
    }

    // Focus into a box as a user would (a click), then wait for the focus
    // handlers, which run once Qt has finished moving the focus.
    void focus(QWidget *target) const { click(target); }
    // Replaces the whole text of a box by typing, as a user would.
    void retype(QLineEdit *b, const QString &text) const
    {
        focus(b);
        b->selectAll();
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            QTest::keyClicks(b, text);
        settle();
    }
    // Replaces the whole text at once, as pasting does: one change.
    void paste(QLineEdit *b, const QString &text) const
    {
        focus(b);
        b->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    // Rolls these faces: the count typed into the count box, then Roll Dice.
    void roll(int sides, std::initializer_list<int> faces)
    {
        paste(box("txtDiceNum"), QString::number(faces.size()));
        fakes.random.queueFaces(sides, faces);
        click(w("cmdRoll"));
    }
    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers m = {}) const
    {
        QTest::keyClick(target, key, m);
        settle();
    }
    // F-keys and other shortcuts go through the window system path.
    void shortcut(Qt::Key key, Qt::KeyboardModifiers m = {}) const
    {
        QTest::keyClick(main->windowHandle(), key, m);
        settle();
    }
    // A press and a release, with the events between them handled, as a
    // real mouse gives them.
    void click(QWidget *target) const
    {
        QWindow *window = target->window()->windowHandle();
        const QPoint at = target->mapTo(target->window(), target->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        settle();
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QStringList asked() const
    {
        QStringList out;
        for (const Asked &a : fakes.dialogs.asked)
            out << (a.kind == Asked::Input ? QStringLiteral("input:") + a.text + u'|' + a.defaultText
                                           : QStringLiteral("message:") + a.text);
        return out;
    }
};
