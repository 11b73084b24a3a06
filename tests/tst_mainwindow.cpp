// The main window: its menu bar, the roller it loads, the Action menu and its
// F-keys, the Options marks, and quitting through the close box or Exit.

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "appfixture.h"
#include "module1.h"

namespace {

enum Mark { NoMark, Unchecked, Checked };

QAction *menuItem(const AppFixture &f, const QString &name)
{
    auto *a = f.main->findChild<QAction *>(name);
    if (!a)
        qFatal("no menu item named %s", qPrintable(name));
    return a;
}

// The program's menu or menu bar that shows the item. The menu bar's own
// overflow popup, which is unnamed, may keep items from an earlier, narrower
// layout.
QString shownIn(const QAction *a)
{
    QStringList owners;
    for (QObject *o : a->associatedObjects())
        if ((qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o)) && !o->objectName().isEmpty())
            owners << o->objectName();
    return owners.join(u',');
}

QStringList names(const QList<QAction *> &actions)
{
    QStringList out;
    for (const QAction *a : actions)
        out << a->objectName();
    return out;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuItems_data();
    void menuItems();
    void menuOrder_data();
    void menuOrder();
    void loadsRollerTopLeft();
    void actionCommandsDriveRoller_data();
    void actionCommandsDriveRoller();
    void optionsChangeNothingYet_data();
    void optionsChangeNothingYet();
    void quitAsksFirst_data();
    void quitAsksFirst();
};

void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("parent");
    const QString bar = QStringLiteral("menuBar");
    const QKeySequence none;
    QTest::newRow("mnuAction") << "&Action" << none << int(NoMark) << true << bar;
    QTest::newRow("mnuRoll") << "&Roll" << QKeySequence(Qt::Key_F2) << int(NoMark) << true << "mnuAction";
    QTest::newRow("mnuClear") << "&Clear" << QKeySequence(Qt::Key_F3) << int(NoMark) << true << "mnuAction";
    QTest::newRow("mnuReset") << "R&eset" << QKeySequence(Qt::Key_F4) << int(NoMark) << true << "mnuAction";
    QTest::newRow("mnuDash1") << "-" << none << int(NoMark) << true << "mnuAction";
    QTest::newRow("mnuExit") << "E&xit" << none << int(NoMark) << true << "mnuAction";
    QTest::newRow("mnuOptions") << "&Options" << none << int(NoMark) << true << bar;
    QTest::newRow("mnuSingle") << "One  Dice Side per Roll" << QKeySequence(Qt::Key_F5) << int(Checked) << true
                               << "mnuOptions";
    QTest::newRow("mnuMultiples") << "Multiple Dice Sides per Roll" << QKeySequence(Qt::Key_F6)
                                  << int(Unchecked) << true << "mnuOptions";
    QTest::newRow("mnuDash2") << "-" << none << int(NoMark) << true << "mnuOptions";
    QTest::newRow("mnuSnap") << "Snap external forms to Main Form" << none << int(NoMark) << true
                             << "mnuOptions";
    QTest::newRow("mnuDash3") << "-" << none << int(NoMark) << true << "mnuOptions";
    QTest::newRow("mnuClock") << "&Display Clock" << QKeySequence(Qt::Key_F7) << int(Unchecked) << true
                              << "mnuOptions";
    QTest::newRow("mnuAlarm") << "A&larm" << none << int(NoMark) << false << bar;
    QTest::newRow("mnuHelp") << "&Help" << none << int(NoMark) << true << bar;
    QTest::newRow("mnuCubeteerHelp") << "Cubeteer Help..." << QKeySequence(Qt::Key_F1) << int(NoMark) << true
                                     << "mnuHelp";
    QTest::newRow("mnuDash4") << "-" << none << int(NoMark) << true << "mnuHelp";
    QTest::newRow("mnuAbout") << "About Cubeteer..." << none << int(NoMark) << true << "mnuHelp";
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    QFETCH(int, mark);
    QFETCH(bool, visible);
    QFETCH(QString, parent);
    AppFixture f;
    const QAction *a = menuItem(f, QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isSeparator(), caption == u"-");
    QCOMPARE(a->shortcut(), key);
    QCOMPARE(a->isCheckable(), mark != NoMark);
    QCOMPARE(a->isChecked(), mark == Checked);
    QCOMPARE(a->isVisible(), visible);
    QCOMPARE(shownIn(a), parent);
    if (parent == u"menuBar" && visible)
        QCOMPARE(a->menu()->title(), caption);
}

void TestMainWindow::menuOrder_data()
{
    QTest::addColumn<QString>("menu"); // empty: the menu bar
    QTest::addColumn<QStringList>("items");
    QTest::newRow("menu bar") << QString() << QStringList{"mnuAction", "mnuOptions", "mnuAlarm", "mnuHelp"};
    QTest::newRow("Action") << "mnuAction"
                            << QStringList{"mnuRoll", "mnuClear", "mnuReset", "mnuDash1", "mnuExit"};
    QTest::newRow("Options") << "mnuOptions"
                             << QStringList{"mnuSingle", "mnuMultiples", "mnuDash2", "mnuSnap", "mnuDash3",
                                            "mnuClock"};
    QTest::newRow("Help") << "mnuHelp" << QStringList{"mnuCubeteerHelp", "mnuDash4", "mnuAbout"};
}

void TestMainWindow::menuOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    AppFixture f;
    const QWidget *shown = menu.isEmpty() ? static_cast<QWidget *>(f.main->menuBar())
                                          : f.main->findChild<QMenu *>(menu);
    QVERIFY(shown);
    QCOMPARE(names(shown->actions()), items);
}

void TestMainWindow::loadsRollerTopLeft()
{
    AppFixture f;
    QCOMPARE(f.main->objectName(), QStringLiteral("frmMDIMain"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Cubeteer v. 3.2 (beta)"));
    QVERIFY(f.main->isVisible());
    SingleRoller &r = f.roller();
    QCOMPARE(r.objectName(), QStringLiteral("frmCubeteer"));
    QCOMPARE(f.main->workspace()->subWindowList(), QList<QMdiSubWindow *>{r.subWindow()});
    QCOMPARE(f.main->workspace()->activeSubWindow(), r.subWindow());
    QVERIFY(r.isVisible());
    QCOMPARE(r.left(), 0.0f);
    QCOMPARE(r.top(), 0.0f);
    QCOMPARE(r.subWindow()->pos(), QPoint(0, 0));
}

void TestMainWindow::actionCommandsDriveRoller_data()
{
    QTest::addColumn<int>("key");     // pressed with the focus in the count box
    QTest::addColumn<QString>("item"); // or this menu item triggered
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("focus");
    const QStringList rolled{"3", "4", "5", "1"};
    QTest::newRow("F2 rolls") << int(Qt::Key_F2) << QString() << rolled << "13" << "2" << "txtDiceNum";
    QTest::newRow("F3 clears results") << int(Qt::Key_F3) << QString() << QStringList() << "" << "2" << "cmdRoll";
    QTest::newRow("F4 resets") << int(Qt::Key_F4) << QString() << QStringList() << "" << "1" << "cmdRoll";
    QTest::newRow("Roll item rolls") << 0 << "mnuRoll" << rolled << "13" << "2" << "txtDiceNum";
    QTest::newRow("Clear item clears results") << 0 << "mnuClear" << QStringList() << "" << "2" << "cmdRoll";
    QTest::newRow("Reset item resets") << 0 << "mnuReset" << QStringList() << "" << "1" << "cmdRoll";
}

void TestMainWindow::actionCommandsDriveRoller()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(QStringList, results);
    QFETCH(QString, total);
    QFETCH(QString, count);
    QFETCH(QString, focus);
    AppFixture f;
    f.roll(6, {3, 4});
    QCOMPARE(f.total(), QStringLiteral("7"));
    f.focus(f.box("txtDiceNum"));
    QCOMPARE(QApplication::focusWidget(), f.box("txtDiceNum"));
    f.fakes.random.queueFaces(6, {5, 1});
    if (key) {
        f.shortcut(Qt::Key(key));
    } else {
        menuItem(f, item)->trigger();
        f.settle();
    }
    QCOMPARE(f.lines("lstResults"), results);
    QCOMPARE(f.total(), total);
    QCOMPARE(f.box("txtDiceNum")->text(), count);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMainWindow::optionsChangeNothingYet_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("Single item chosen again") << 0 << "mnuSingle";
    QTest::newRow("F5 chooses Single again") << int(Qt::Key_F5) << QString();
    // Multiples and the clock are not handled yet: their marks must not
    // flip on their own.
    QTest::newRow("Multiples item") << 0 << "mnuMultiples";
    QTest::newRow("Display Clock item") << 0 << "mnuClock";
}

void TestMainWindow::optionsChangeNothingYet()
{
    QFETCH(int, key);
    QFETCH(QString, item);
    AppFixture f;
    SingleRoller *roller = f.main->frmCubeteer();
    f.retype(f.box("txtBonus"), QStringLiteral("+1"));
    f.fakes.random.queueFaces(6, {2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("3"));
    if (key) {
        f.focus(f.box("txtDiceNum"));
        f.shortcut(Qt::Key(key));
    } else {
        menuItem(f, item)->trigger();
        f.settle();
    }
    QCOMPARE(f.main->frmCubeteer(), roller);
    QCOMPARE(f.main->workspace()->subWindowList(), QList<QMdiSubWindow *>{roller->subWindow()});
    QVERIFY(roller->isVisible());
    QCOMPARE(f.lines("lstResults"), QStringList{"2"});
    QCOMPARE(f.total(), QStringLiteral("3"));
    QVERIFY(menuItem(f, "mnuSingle")->isChecked());
    QVERIFY(!menuItem(f, "mnuMultiples")->isChecked());
    QVERIFY(!menuItem(f, "mnuClock")->isChecked());
    QVERIFY(f.main->singleChecked());
    QVERIFY(!f.main->multiplesChecked());
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMainWindow::quitAsksFirst_data()
{
    QTest::addColumn<bool>("viaExit"); // else the close box
    QTest::addColumn<int>("answer");
    QTest::newRow("close box, No stays") << false << int(Answer::No);
    QTest::newRow("close box, Yes ends") << false << int(Answer::Yes);
    QTest::newRow("Exit item, No stays") << true << int(Answer::No);
    QTest::newRow("Exit item, Yes ends") << true << int(Answer::Yes);
}

void TestMainWindow::quitAsksFirst()
{
    QFETCH(bool, viaExit);
    QFETCH(int, answer);
    AppFixture f;
    f.roll(6, {6, 5});
    Module1 &state = f.main->state();
    state.AlarmTime = QStringLiteral("07:30");
    state.AlarmArmed = true;
    f.fakes.dialogs.answer(Answer(answer));
    if (viaExit)
        menuItem(f, "mnuExit")->trigger();
    else
        f.main->close();
    f.settle();

    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
    const Asked &a = f.fakes.dialogs.asked[0];
    QCOMPARE(a.kind, Asked::Message);
    QCOMPARE(a.text, QStringLiteral("Are you sure you wish to quit?"));
    QCOMPARE(a.buttons, Buttons::YesNo);
    QCOMPARE(a.title, QStringLiteral("Exit"));
    if (Answer(answer) == Answer::Yes) {
        QCOMPARE(f.fakes.ender.ends, 1);
        return;
    }
    QCOMPARE(f.fakes.ender.ends, 0);
    QVERIFY(f.main->isVisible());
    QVERIFY(f.roller().isVisible());
    QCOMPARE(f.lines("lstResults"), (QStringList{"6", "5"}));
    QCOMPARE(f.total(), QStringLiteral("11"));
    QCOMPARE(state.AlarmTime, QStringLiteral("07:30"));
    QVERIFY(state.AlarmArmed);
    // Still usable: the next roll adds to the same running total.
    f.fakes.random.queueFaces(6, {1});
    f.retype(f.box("txtDiceNum"), QStringLiteral("1"));
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.total(), QStringLiteral("12"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
