// The main window: its menu bar, the roller it loads, the Action menu and its
// F-keys, the Options marks, and quitting through the close box or Exit.

#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "tests/support/appfixture.h"
#include "roles/sharedstate.h"

namespace {

// Looks a menu action up by object name anywhere under the main window. It stops the whole test
// run with qFatal, naming the item, when no action has that name, so every caller can use the
// result directly.
QAction *menuItem(const AppFixture &f, const QString &name)
{
    auto *a = f.main->findChild<QAction *>(name);
    if (!a)
        qFatal("no menu item named %s", qPrintable(name));
    return a;
}

} // namespace

// Each slot builds its own AppFixture, so nothing carries over from one row to the next. Every
// _data slot adds the rows that its matching slot reads with QFETCH.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsDesigned();
    void menusAsShown_data();
    void menusAsShown();
    void loadsRollerTopLeft();
    void actionCommandsDriveRoller_data();
    void actionCommandsDriveRoller();
    void modeAlreadyCheckedDoesNothing_data();
    void modeAlreadyCheckedDoesNothing();
    void quitAsksFirst_data();
    void quitAsksFirst();
};

// Each menu as the player reads it: captions with their shortcuts and
// check marks, in order; "---" is a separator.
void TestMainWindow::startsAsDesigned()
{
    // The fixture's main window is checked as it stands straight after construction, before any
    // input.
    AppFixture f;
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Cubeteer v. 3.2 (beta)"));
    // 2475, 1770; 4440 x 5250 twips: 15 twips to a pixel.
    QCOMPARE(f.main->pos(), QPoint(165, 118));
    QCOMPARE(f.main->width(), 296);
    QCOMPARE(f.main->height(), 350);
}

void TestMainWindow::menusAsShown_data()
{
    QTest::addColumn<QString>("menu"); // empty: the menu bar
    QTest::addColumn<QStringList>("shown");
    // The roller in use claims O for its Other option.
    QTest::newRow("menu bar") << QString() << QStringList{"&Action", "Options", "&Help"};
    QTest::newRow("Action") << "mnuAction"
                            << QStringList{"&Roll F2", "&Clear F3", "R&eset F4", "---", "E&xit"};
    QTest::newRow("Options") << "mnuOptions"
                             << QStringList{"[x] One  Dice Side per Roll F5", "[ ] Multiple Dice Sides per Roll F6",
                                            "---", "Snap external forms to Main Form", "---",
                                            "[ ] &Display Clock F7"};
    QTest::newRow("Help") << "mnuHelp" << QStringList{"Cubeteer Help... F1", "---", "About Cubeteer..."};
}

void TestMainWindow::menusAsShown()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, shown);
    AppFixture f;
    // An empty name picks the menu bar itself; otherwise the QMenu is found by object name. A menu
    // that does not exist fails at the QVERIFY rather than being dereferenced.
    const QWidget *owner = menu.isEmpty() ? static_cast<QWidget *>(f.main->menuBar())
                                          : f.main->findChild<QMenu *>(menu);
    QVERIFY(owner);
    QStringList got;
    // Hidden actions are skipped, so only what the player can see is compared, and each separator
    // becomes a "---" line.
    for (const QAction *a : owner->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            got << QStringLiteral("---");
            continue;
        }
        // Checkable actions get "[x] " or "[ ] " by their state, and others get no prefix. For
        // example, the checked single-mode item becomes "[x] " plus its caption, then " F5".
        QString line = a->isCheckable() ? (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] "))
                                        : QString();
        line += a->text();
        // The shortcut text follows one space only when a shortcut is set, so "&Roll" with F2
        // reads "&Roll F2" while "E&xit" stays bare.
        if (!a->shortcut().isEmpty())
            line += u' ' + a->shortcut().toString();
        got << line;
    }
    QCOMPARE(got, shown);
}

void TestMainWindow::loadsRollerTopLeft()
{
    AppFixture f;
    QCOMPARE(f.main->objectName(), QStringLiteral("frmMDIMain"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Cubeteer v. 3.2 (beta)"));
    QVERIFY(f.main->isVisible());
    RollerWindow &r = f.roller();
    QCOMPARE(r.objectName(), QStringLiteral("frmCubeteer"));
    // Only one subwindow is loaded, the roller's, and it is also the active one.
    QCOMPARE(f.main->workspace()->subWindowList(), QList<QMdiSubWindow *>{r.subWindow()});
    QCOMPARE(f.main->workspace()->activeSubWindow(), r.subWindow());
    QVERIFY(r.isVisible());
    // The roller's place is kept in twips as floats; 0, 0 twips is pixel 0, 0 in the workspace.
    QCOMPARE(r.leftTwips(), 0.0f);
    QCOMPARE(r.topTwips(), 0.0f);
    QCOMPARE(r.subWindow()->pos(), QPoint(0, 0));
}

void TestMainWindow::actionCommandsDriveRoller_data()
{
    // A key of 0 means the row triggers the named menu item instead of pressing a key.
    QTest::addColumn<int>("key");     // pressed with the focus in the count box
    QTest::addColumn<QString>("item"); // or this menu item triggered
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("focus");
    // These are the setup roll's 3 and 4, then the queued 5 and 1. A roll adds to the running
    // total, so the expected 13 is 7 + 5 + 1.
    const QStringList rolled{"3", "4", "5", "1"};
    // F2 leaves the focus in the count box, while clear and reset move it to cmdRoll. Reset also
    // puts the count back to "1", whereas clear keeps "2".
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
    // A roll made before the command gives a total of 7, so each row shows whether the command
    // adds to it, keeps it or clears it.
    f.roll(6, {3, 4});
    QCOMPARE(f.total(), QStringLiteral("7"));
    f.focus(f.box("txtDiceNum"));
    QCOMPARE(QApplication::focusWidget(), f.box("txtDiceNum"));
    // These faces are drawn only by the Roll rows; the Clear and Reset rows leave them unused.
    f.fakes.random.queueFaces(6, {5, 1});
    // Key rows send the shortcut from the count box. Item rows call trigger() and then f.settle(),
    // as the other trigger-based tests in this file do.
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
    // None of the three commands may bring up a dialog.
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMainWindow::modeAlreadyCheckedDoesNothing_data()
{
    QTest::addColumn<bool>("multiple"); // start in the multiple-size mode
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    // With multiple false the test starts in single mode, so choosing the single mode again by
    // item or by F5 must keep the same roller.
    QTest::newRow("One Dice Side item chosen again") << false << 0 << "mnuSingle";
    QTest::newRow("F5 in the single-size mode") << false << int(Qt::Key_F5) << QString();
    QTest::newRow("Multiple Dice Sides item chosen again") << true << 0 << "mnuMultiples";
    QTest::newRow("F6 in the multiple-size mode") << true << int(Qt::Key_F6) << QString();
}

void TestMainWindow::modeAlreadyCheckedDoesNothing()
{
    QFETCH(bool, multiple);
    QFETCH(int, key);
    QFETCH(QString, item);
    AppFixture f;
    // To start in multiple mode, the setup presses F6, ticks the d4 and gives it a count of 1, so
    // the roll below draws one d4.
    if (multiple) {
        f.shortcut(Qt::Key_F6);
        f.click(f.w("chkDieSide_4"));
        f.paste(f.box("txtDiceNum_4"), QStringLiteral("1"));
    }
    RollerWindow *roller = f.main->rollerWindow();
    // A bonus of +1 plus the single queued face of 2 gives a total of 3 in either mode.
    f.retype(f.box("txtBonus"), QStringLiteral("+1"));
    // The queued die size follows the mode: a d4 for the multiple roller and a d6 for the single
    // one.
    f.fakes.random.queueFaces(multiple ? 4 : 6, {2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("3"));
    // Key rows first put the focus in txtBonus, so the shortcut is sent from inside the roller.
    if (key) {
        f.focus(f.box("txtBonus"));
        f.shortcut(Qt::Key(key));
    } else {
        menuItem(f, item)->trigger();
        f.settle();
    }
    // The same roller pointer and the same single subwindow show that no roller was reloaded.
    QCOMPARE(f.main->rollerWindow(), roller);
    QCOMPARE(f.main->workspace()->subWindowList(), QList<QMdiSubWindow *>{roller->subWindow()});
    QVERIFY(roller->isVisible());
    // One multiple-mode group of one die lists 4 lines: its header, its face, its total and a
    // blank. The single roller lists only the face.
    QCOMPARE(f.lines("lstResults").size(), multiple ? 4 : 1);
    QCOMPARE(f.total(), QStringLiteral("3"));
    QCOMPARE(menuItem(f, "mnuSingle")->isChecked(), !multiple);
    QCOMPARE(menuItem(f, "mnuMultiples")->isChecked(), multiple);
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMainWindow::quitAsksFirst_data()
{
    QTest::addColumn<bool>("viaExit"); // else the close box
    QTest::addColumn<int>("answer");
    // The Answer value is stored as an int in the data column and turned back into an Answer when
    // it is used.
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
    // A prior roll and an armed alarm give the No rows something to prove untouched: the results,
    // the total of 11 and the shared state.
    f.roll(6, {6, 5});
    SharedState &state = f.main->state();
    state.alarmTime = QStringLiteral("07:30");
    state.alarmArmed = true;
    // The fake dialog replies with this row's answer to the one question expected.
    f.fakes.dialogs.answer(Answer(answer));
    // Both the Exit item and the close box must lead to the same single Yes/No message titled
    // "Exit".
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
    // On Yes the fake ender records exactly one end, and the test stops checking there.
    if (Answer(answer) == Answer::Yes) {
        QCOMPARE(f.fakes.ender.ends, 1);
        return;
    }
    // On No nothing ends, and both windows stay visible with their contents intact.
    QCOMPARE(f.fakes.ender.ends, 0);
    QVERIFY(f.main->isVisible());
    QVERIFY(f.roller().isVisible());
    QCOMPARE(f.lines("lstResults"), (QStringList{"6", "5"}));
    QCOMPARE(f.total(), QStringLiteral("11"));
    QCOMPARE(state.alarmTime, QStringLiteral("07:30"));
    QVERIFY(state.alarmArmed);
    // Still usable: the next roll adds to the same running total.
    f.fakes.random.queueFaces(6, {1});
    // With a count of 1 and a queued face of 1, the total goes from 11 to 12.
    f.retype(f.box("txtDiceNum"), QStringLiteral("1"));
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.total(), QStringLiteral("12"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
