// Every window closed as a window manager closes it (Alt+F4, a close box):
// each runs its own way out, the shared state stays true, and nothing of a
// window that went keeps ticking. And the alarm alert at any moment: over
// an open message or input box, an open menu or list, or behind another
// window.

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

#include "app/splashwindow.h"
#include "platform/systemservices.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"

namespace {

// Looks up a main-window action by its object name. The callers use the result without a null
// check, so each name passed here must exist.
QAction *item(MainWindow &main, const char *name) { return main.findChild<QAction *>(QString::fromLatin1(name)); }

// As a window manager does: the child window's close box, or a close of
// the top-level window through the window system.
void wmClose(Form *w)
{
    // A window inside the workspace is closed through its child-window frame, as its close box
    // would be. A top-level window is closed through its QWindow, so the close comes from the
    // window-system side. settle then lets queued work and deferred deletions run before the
    // caller checks anything.
    if (QMdiSubWindow *sub = w->subWindow())
        sub->close();
    else
        w->windowHandle()->close();
    AppFixture::settle();
}

// Collects the window's FakeTimer children while the window still exists. Each QPointer turns null
// when its timer is deleted, so the list can still be read after the window has gone.
QList<QPointer<FakeTimer>> timersOf(const QObject *w)
{
    QList<QPointer<FakeTimer>> out;
    for (FakeTimer *t : w->findChildren<FakeTimer *>())
        out << t;
    return out;
}

// A deleted timer counts as stopped. Only a timer that is still alive and active counts as
// running.
bool anyRunning(const QList<QPointer<FakeTimer>> &timers)
{
    return std::any_of(timers.begin(), timers.end(), [](const QPointer<FakeTimer> &t) { return t && t->isActive(); });
}

// Arms the alarm for the fake clock's current minute, in the HH:mm form the state keeps. It then
// fires the clock window's Timer1 by hand, so the tick finds the time matching. Callers open the
// clock panel with F7 first.
void ring(AppFixture &f, const QString &message)
{
    SharedState &s = f.main->state();
    s.alarmMessage = message;
    s.alarmTime = f.fakes.clock.now().time().toString(QStringLiteral("HH:mm"));
    s.alarmArmed = true;
    f.fakes.timers.of(f.main->clockWindow(), QStringLiteral("Timer1"))->fire();
}

// The program's fakes, but real message and input boxes.
struct RealBoxes {
    FakeServices fakes;
    QtDialogs dialogs;
    // Services takes its parts from fakes and dialogs, which are built first because members are
    // initialised in declaration order. Listing services above them would hand it members not yet
    // constructed.
    Services services{fakes.clock, fakes.random, dialogs, fakes.beeper, fakes.ender, fakes.timers, fakes.screen};
};

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splashClosedOpensMainWindow();
    void closeFromOutside_data();
    void closeFromOutside();
    void alertOverOpenBox_data();
    void alertOverOpenBox();
    void alertClosesOpenPopup_data();
    void alertClosesOpenPopup();
    void secondAlarmBringsAlertForward();
};

void TestLifecycle::splashClosedOpensMainWindow()
{
    FakeServices fakes;
    MainWindow main(fakes.services);
    // The splash must be active before the close, so the close acts on a real, shown window.
    QPointer<SplashWindow> splash = main.startUp();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    // The timers are collected before the close, because they can no longer be found once the
    // splash has been deleted.
    const auto timers = timersOf(splash);
    wmClose(splash);
    QVERIFY(main.isVisible());
    QVERIFY(main.rollerWindow());
    QVERIFY(!anyRunning(timers));
    // QTRY because deleteLater takes effect only in a later pass of the event loop.
    QTRY_VERIFY(splash.isNull());
    fakes.timers.advance(3000); // no second start-up
    // The workspace still holds only the roller's child window after the fake timers ran on.
    QCOMPARE(main.workspace()->subWindowList().size(), 1);
}

void TestLifecycle::closeFromOutside_data()
{
    // Each row names a window by its object name, and its label says which of the window's own
    // ways out the close must act like.
    QTest::addColumn<QString>("window");
    QTest::newRow("About: Back") << "frmAbout";
    QTest::newRow("Alarm Set: Cancel, a hide") << "frmAlarm";
    QTest::newRow("success test: its box unticked") << "frmSuccessTest";
    QTest::newRow("clock panel: Display Clock off") << "frmTime";
    QTest::newRow("single-size roller: the quit question, No") << "frmCubeteer";
    QTest::newRow("multiple-size roller: the quit question, Yes") << "frmMultCubeteer";
    QTest::newRow("picture page: as its click") << "frmMainPic";
    QTest::newRow("help: Return") << "frmHelp";
    QTest::newRow("alert: dismissed") << "frmTimeUp";
}

void TestLifecycle::closeFromOutside()
{
    QFETCH(QString, window);
    AppFixture f;
    f.main->resize(900, 700);
    MainWindow &m = *f.main;
    Form *w = nullptr;
    // The first branch opens the named window and makes w point to it; the second branch, after
    // the close, checks that window's way out.
    if (window == u"frmAbout") {
        item(m, "mnuAbout")->trigger();
        w = m.aboutWindow();
    } else if (window == u"frmAlarm") {
        // The Alarm menu entry is shown only while the clock panel is open (see the frmTime
        // checks), so F7 comes first.
        f.shortcut(Qt::Key_F7);
        item(m, "mnuAlarm")->trigger();
        w = m.alarmDialog();
        // Text typed before the close must still be there afterwards, since Cancel only hides the
        // dialog.
        w->findChild<QLineEdit *>(QStringLiteral("txtMessage"))->setText(QStringLiteral("Dragon"));
    } else if (window == u"frmSuccessTest") {
        f.click(f.w("chkSuccess"));
        w = m.successWindow();
    } else if (window == u"frmTime") {
        f.shortcut(Qt::Key_F7);
        w = m.clockWindow();
    } else if (window == u"frmCubeteer") {
        w = m.rollerWindow();
        // The answer is queued before the close, which asks the quit question through the fake
        // dialogs. No for one roller and Yes for the other shows that both answers leave the
        // window loaded.
        f.fakes.dialogs.answer(Answer::No);
    } else if (window == u"frmMultCubeteer") {
        f.shortcut(Qt::Key_F6);
        w = m.rollerWindow();
        f.fakes.dialogs.answer(Answer::Yes);
    } else if (window == u"frmMainPic") {
        f.shortcut(Qt::Key_F1);
        // The picture page is opened from help and then left open while help returns to the
        // program.
        m.openHelpPage(window);
        w = m.helpPage(window);
        m.helpWindow()->returnToProgram(); // the page left open: its close loads help again
        f.settle();
    } else if (window == u"frmHelp") {
        f.shortcut(Qt::Key_F7);
        // The clock and success windows are open before help, so the checks after the close can
        // see help bring back every working window it hid.
        f.click(f.w("chkSuccess"));
        f.shortcut(Qt::Key_F1);
        w = m.helpWindow();
    } else {
        f.shortcut(Qt::Key_F7);
        ring(f, QStringLiteral("First"));
        w = m.alarmAlert();
    }
    QVERIFY(w && w->isVisible());
    // gone follows the window's deletion; w stays a raw pointer and is used after the close only
    // in the cases that keep the window.
    QPointer<Form> gone = w;
    const auto timers = timersOf(w);
    // The beep count is taken before the close, so only beeps the close causes are counted.
    const int beeps = f.fakes.beeper.beeps;
    wmClose(w);

    if (window == u"frmAbout") {
        QVERIFY(!m.aboutWindow());
        QTRY_VERIFY(gone.isNull());
    } else if (window == u"frmAlarm") {
        QVERIFY(!w->isVisible());
        // Reopening must give back the same dialog object with its text intact, which shows the
        // close hid it rather than destroying it.
        item(m, "mnuAlarm")->trigger(); // as Cancel left it
        QCOMPARE(m.alarmDialog(), w);
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("txtMessage"))->text(), QStringLiteral("Dragon"));
    } else if (window == u"frmSuccessTest") {
        QVERIFY(!w->subWindow()->isVisible());
        QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
        QVERIFY(!m.state().successTestOn);
        QCOMPARE(m.successWindow(), w); // loaded once, only hidden
        f.click(f.w("chkSuccess"));
        QVERIFY(w->subWindow()->isVisible());
        QVERIFY(m.state().successTestOn);
    } else if (window == u"frmTime") {
        QVERIFY(!m.clockWindow());
        QVERIFY(!item(m, "mnuClock")->isChecked());
        QVERIFY(!item(m, "mnuAlarm")->isVisible());
        // Timers that were deleted count as stopped, as do ones still alive but inactive.
        QVERIFY(!anyRunning(timers));
        QTRY_VERIFY(gone.isNull());
        f.shortcut(Qt::Key_F7); // loads a fresh one
        QVERIFY(m.clockWindow());
        QVERIFY(item(m, "mnuClock")->isChecked());
        QVERIFY(item(m, "mnuAlarm")->isVisible());
    } else if (window == u"frmCubeteer" || window == u"frmMultCubeteer") {
        // Exactly one question, the quit question, is asked whatever the answer. ends counts calls
        // to the fake ender: Yes ends the program once, No never.
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        QCOMPARE(f.fakes.dialogs.asked[0].text, QStringLiteral("Are you sure you wish to quit?"));
        QCOMPARE(f.fakes.ender.ends, window == u"frmMultCubeteer" ? 1 : 0);
        QCOMPARE(m.rollerWindow(), w); // nothing unloaded either way
        QVERIFY(w->subWindow()->isVisible());
    } else if (window == u"frmMainPic") {
        QVERIFY(!m.helpPage(window));
        QTRY_VERIFY(gone.isNull());
        QVERIFY(m.helpWindow() && m.helpWindow()->isVisible());
        // Closing the picture page loads help again, so the roller is hidden as help left it.
        QVERIFY(!m.rollerWindow()->subWindow()->isVisible()); // help hides the working windows again
    } else if (window == u"frmHelp") {
        QVERIFY(!m.helpWindow());
        QVERIFY(m.rollerWindow()->subWindow()->isVisible());
        QVERIFY(m.successWindow()->subWindow()->isVisible());
        QVERIFY(m.clockWindow()->subWindow()->isVisible());
        QTRY_VERIFY(gone.isNull());
    } else {
        QCOMPARE(f.fakes.beeper.beeps, beeps + 1); // one last beep
        QVERIFY(!m.alarmAlert());
        QVERIFY(!anyRunning(timers));
        QTRY_VERIFY(gone.isNull());
        // Checked again once the deletion has gone through, so the alert's going adds no further
        // beep.
        QCOMPARE(f.fakes.beeper.beeps, beeps + 1);
        // The next alarm brings a new alert with its own message.
        f.fakes.clock.advance(60000);
        // The fake clock moved on a minute first, so the second alarm is set for a later minute
        // than the first one.
        ring(f, QStringLiteral("Second"));
        QCOMPARE(m.alarmAlert()->findChild<QLabel *>(QStringLiteral("lblText"))->text(), QStringLiteral("Second"));
    }
}

void TestLifecycle::alertOverOpenBox_data()
{
    // Each kind of box is checked with the alert dismissed both by a mouse click and by a key.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("dismissal");
    QTest::newRow("the quit question, a click") << "quit" << "click";
    QTest::newRow("the quit question, a key") << "quit" << "key";
    QTest::newRow("an input box re-prompting, a click") << "input" << "click";
    QTest::newRow("an input box re-prompting, a key") << "input" << "key";
}

// A real box, open in its own event loop, when the alarm rings.
void TestLifecycle::alertOverOpenBox()
{
    QFETCH(QString, box);
    QFETCH(QString, dismissal);
    // Real dialogs here, because the box must run its own modal event loop for the alert to arrive
    // over it.
    RealBoxes real;
    MainWindow main(real.services);
    main.open();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    item(main, "mnuClock")->trigger();
    AppFixture::settle();

    // The checks run from inside the box's own event loop, so they report through checked and
    // problem, which are read after the box has closed.
    bool checked = false;
    QString problem;
    // A zero-delay timer fires only once an event loop runs. The first loop to run is the box's
    // modal loop, started by the close or key press below, so the lambda finds the box open.
    QTimer::singleShot(0, &main, [&] {
        const auto fail = [&](const QString &why) { problem = why; };
        auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!open)
            return fail(QStringLiteral("no box open"));
        if (!QTest::qWaitForWindowActive(open))
            return fail(QStringLiteral("the box never became active"));
        const auto textOf = [open] {
            if (auto *m = qobject_cast<QMessageBox *>(open))
                return m->text();
            // Only message boxes and input dialogs open here, so anything that is not a
            // QMessageBox is taken to be an input dialog.
            return static_cast<QInputDialog *>(open)->textValue();
        };
        // Text and focus are taken before the alarm, to compare with how the box looks once the
        // alert has gone.
        const QString text = textOf();
        QWidget *focus = open->focusWidget();
        const int beeps = real.fakes.beeper.beeps;

        SharedState &s = main.state();
        s.alarmMessage = QStringLiteral("Dragon attacks!");
        s.alarmTime = real.fakes.clock.now().time().toString(QStringLiteral("HH:mm"));
        s.alarmArmed = true;
        real.fakes.timers.of(main.clockWindow(), QStringLiteral("Timer1"))->fire();
        QPointer<AlarmAlert> alert = main.alarmAlert();
        // The alert must be shown and be the active modal widget, stacked above the box.
        if (!alert || !alert->isVisible() || QApplication::activeModalWidget() != alert)
            return fail(QStringLiteral("the alert is not in front of the box"));
        if (!QTest::qWaitForWindowActive(alert))
            return fail(QStringLiteral("the alert is not active"));
        // Through the window system, where a modal box blocks what is under it.
        if (dismissal == u"click")
            QTest::mouseClick(alert->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        else
            QTest::keyClick(alert->windowHandle(), Qt::Key_Space);
        AppFixture::settle();
        if (main.alarmAlert())
            return fail(QStringLiteral("the alert took no ") + dismissal);
        if (real.fakes.beeper.beeps != beeps + 2) // the clock's, then the dismissal's
            return fail(QStringLiteral("%1 beeps").arg(real.fakes.beeper.beeps - beeps));
        if (!open->isVisible() || QApplication::activeModalWidget() != open || textOf() != text)
            return fail(QStringLiteral("the box is not as it was"));
        if (!QTest::qWaitForWindowActive(open) || open->focusWidget() != focus)
            return fail(QStringLiteral("the box has not the keys back"));
        // Set before the box is answered, because answering ends the box's loop and the checks
        // after it.
        checked = true;
        // Answered as the player would.
        if (auto *m = qobject_cast<QMessageBox *>(open))
            QTest::mouseClick(m->button(QMessageBox::No), Qt::LeftButton);
        else {
            // A valid count typed into the box, so Return ends the prompting and the roller's
            // field takes "3".
            static_cast<QInputDialog *>(open)->setTextValue(QStringLiteral("3"));
            QTest::keyClick(open->windowHandle(), Qt::Key_Return);
        }
    });
    QTimer::singleShot(5000, &main, [] { // never hang: close whatever is left open
        if (QWidget *w = QApplication::activeModalWidget())
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
    });
    // Closing the main window asks the quit question. A letter typed into the dice count brings up
    // the input box instead.
    if (box == u"quit") {
        main.close();
    } else {
        auto *count = main.rollerWindow()->findChild<QLineEdit *>(QStringLiteral("txtDiceNum"));
        count->setFocus();
        QTest::keyClick(count, Qt::Key_X);
    }
    // When checked stayed false, problem names the first check that failed.
    QVERIFY2(checked, qPrintable(problem));
    if (box == u"input")
        QCOMPARE(main.rollerWindow()->findChild<QLineEdit *>(QStringLiteral("txtDiceNum"))->text(),
                 QStringLiteral("3"));
    else
        QCOMPARE(real.fakes.ender.ends, 0);
}

void TestLifecycle::alertClosesOpenPopup_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("the Action menu") << true;
    QTest::newRow("the hour list of Alarm Set") << false;
}

void TestLifecycle::alertClosesOpenPopup()
{
    QFETCH(bool, menu);
    AppFixture f;
    f.shortcut(Qt::Key_F7);
    if (menu) {
        auto *action = f.main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuAction"));
        QVERIFY(action);
        // The Action menu pops up near the main window's top-left, as a popup above everything
        // else.
        action->popup(f.main->mapToGlobal(QPoint(10, 30)));
    } else {
        item(*f.main, "mnuAlarm")->trigger();
        f.main->alarmDialog()->findChild<QComboBox *>(QStringLiteral("cboHour"))->showPopup();
    }
    // QTRY because the popup becomes active only after its show events are processed.
    QTRY_VERIFY(QApplication::activePopupWidget());
    ring(f, QStringLiteral("Time Up!"));
    f.settle();
    // The alarm closes the open popup first, so the alert does not sit behind it with its keys
    // taken.
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::activeWindow(), f.main->alarmAlert());
    // A Q dismisses the alert; the alert going shows that it, and not the closed popup, has the
    // keys.
    QTest::keyClick(f.main->alarmAlert()->windowHandle(), Qt::Key_Q);
    f.settle();
    QVERIFY(!f.main->alarmAlert());
}

void TestLifecycle::secondAlarmBringsAlertForward()
{
    AppFixture f;
    f.shortcut(Qt::Key_F7);
    ring(f, QStringLiteral("First"));
    // A raw pointer is kept so the test can check that the second ring reuses this same alert.
    AlarmAlert *alert = f.main->alarmAlert();
    QTRY_COMPARE(QApplication::activeWindow(), alert);
    // Another window in front of it, active (one the alert's modality
    // leaves alone, as it leaves another program's).
    QWidget other(alert, Qt::Window);
    // The same geometry, so the other window covers the alert entirely.
    other.setGeometry(alert->geometry());
    other.show();
    other.raise();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    // A minute later, so the second alarm is set for a new minute.
    f.fakes.clock.advance(60000);
    ring(f, QStringLiteral("Second"));
    // The second ring raises and activates the alert already open instead of making another. Its
    // text stays the first message.
    QCOMPARE(f.main->alarmAlert(), alert);
    QTRY_COMPARE(QApplication::activeWindow(), alert);
    QCOMPARE(alert->findChild<QLabel *>(QStringLiteral("lblText"))->text(), QStringLiteral("First"));
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
