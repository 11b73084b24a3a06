// The two roller modes: F5 and F6 (or the Options items) load the other
// roller where the one in use stood, carry the success test along and
// unload the old roller with its results.

#include <QMenu>
#include <QtTest>

#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"

namespace {

// Every test in this file starts from a main window resized to 900 by 700 pixels.
struct ModeFixture : AppFixture {
    ModeFixture() { main->resize(900, 700); }
    // Reads the check mark of the menu action that has the given object name.
    bool checked(const char *item) const { return main->findChild<QAction *>(QString::fromLatin1(item))->isChecked(); }
    // Lists only the subwindows whose widget is a RollerWindow and leaves others, such as the
    // success window, out. A result of one entry therefore shows that the old roller was unloaded.
    QList<QMdiSubWindow *> rollersLoaded() const
    {
        QList<QMdiSubWindow *> out;
        for (QMdiSubWindow *s : main->workspace()->subWindowList())
            if (qobject_cast<RollerWindow *>(s->widget()))
                out << s;
        return out;
    }
};

} // namespace

class TestModes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchLoadsTheOtherRollerInPlace_data();
    void switchLoadsTheOtherRollerInPlace();
    void successWindowFollowsOnlyFromItsPlace_data();
    void successWindowFollowsOnlyFromItsPlace();
    void switchWithSuccessTestOff();
    void switchAsksNothingOfTheOldRoller();
};

void TestModes::switchLoadsTheOtherRollerInPlace_data()
{
    QTest::addColumn<bool>("byMenu"); // else F6, then F5
    QTest::newRow("F6 and F5") << false;
    QTest::newRow("the Options items") << true;
}

void TestModes::switchLoadsTheOtherRollerInPlace()
{
    QFETCH(bool, byMenu);
    ModeFixture f;
    f.main->state().alarmTime = QStringLiteral("07:30");
    // Moving the roller first means "in place" refers to the player's position rather than the 0,
    // 0 load position. The twips read just after the move are what both switches must keep.
    f.roller().subWindow()->move(31, 17); // the player moved it
    const float left = f.roller().leftTwips(), top = f.roller().topTwips();
    f.roll(6, {5, 2});
    // A QPointer becomes null when its object is deleted, which is how the check after F6 sees
    // that the single roller was unloaded.
    QPointer<RollerWindow> single = f.main->rollerWindow();
    // Triggers the named Options item or sends the key, depending on the row, then settles in both
    // cases, so both paths are checked after the same steps.
    const auto choose = [&](const char *item, Qt::Key key) {
        if (byMenu)
            f.main->findChild<QAction *>(QString::fromLatin1(item))->trigger();
        else
            f.shortcut(key);
        f.settle();
    };

    choose("mnuMultiples", Qt::Key_F6);
    QVERIFY(single.isNull()); // unloaded, results and all
    QCOMPARE(f.roller().objectName(), QStringLiteral("frmMultCubeteer"));
    QCOMPARE(f.rollersLoaded(), QList<QMdiSubWindow *>{f.roller().subWindow()});
    QVERIFY(f.roller().subWindow()->isVisible());
    QCOMPARE(f.roller().leftTwips(), left);
    QCOMPARE(f.roller().topTwips(), top);
    QVERIFY(f.checked("mnuMultiples"));
    QVERIFY(!f.checked("mnuSingle"));
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    // currentSides still reads 6 in the multiple roller, although no size is ticked there yet.
    QCOMPARE(f.main->state().currentSides, qint16(6));
    // F2 rolls the roller in use.
    f.click(f.w("chkDieSide_8"));
    f.paste(f.box("txtDiceNum_8"), QStringLiteral("1"));
    f.fakes.random.queueFaces(8, {7});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.total(), QStringLiteral("7"));

    choose("mnuSingle", Qt::Key_F5);
    QCOMPARE(f.roller().objectName(), QStringLiteral("frmCubeteer"));
    QCOMPARE(f.rollersLoaded().size(), 1);
    QCOMPARE(f.roller().leftTwips(), left);
    QCOMPARE(f.roller().topTwips(), top);
    QVERIFY(f.checked("mnuSingle"));
    QVERIFY(!f.checked("mnuMultiples"));
    QVERIFY(f.total().isEmpty()); // a fresh roller
    // The fresh single roller starts with a count of "1", and the alarm time set at the start
    // survives both switches.
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("1"));
    QCOMPARE(f.main->state().alarmTime, QStringLiteral("07:30"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestModes::successWindowFollowsOnlyFromItsPlace_data()
{
    QTest::addColumn<QPoint>("nudge"); // the player's move of the success window, in pixels
    QTest::addColumn<bool>("follows");
    QTest::newRow("where its load put it: it follows") << QPoint(0, 0) << true;
    QTest::newRow("moved by the player: it stays") << QPoint(6, 40) << false;
    QTest::newRow("moved sideways only: it stays") << QPoint(6, 0) << false;
    QTest::newRow("moved down only: it stays") << QPoint(0, 40) << false;
}

void TestModes::successWindowFollowsOnlyFromItsPlace()
{
    QFETCH(QPoint, nudge);
    QFETCH(bool, follows);
    ModeFixture f;
    // The roller is moved off 0, 0 first, so a window that follows is placed from a non-zero left
    // and top.
    f.roller().subWindow()->move(9, 5);
    f.click(f.w("chkSuccess"));
    // This pointer is kept across both switches, so the checks below also prove that the success
    // window is the same object after each reload.
    SuccessWindow *s = f.main->successWindow();
    f.paste(f.box("txtTargetNum"), QStringLiteral("4"));
    f.roll(6, {2, 5});
    if (!nudge.isNull())
        s->subWindow()->move(s->subWindow()->pos() + nudge);
    // A window that does not follow must keep this left and top. After F6 and then F5, the single
    // roller must be back at oldWidth.
    const float left = s->leftTwips(), top = s->topTwips();
    const float oldWidth = f.roller().widthTwips();

    // F6 and then F5 check the carry-over into each kind of roller in turn.
    for (Qt::Key key : {Qt::Key_F6, Qt::Key_F5}) {
        f.shortcut(key);
        RollerWindow &r = f.roller();
        QVERIFY(r.successTicked());
        QVERIFY(f.w<QCheckBox>("chkSuccess")->isChecked());
        QVERIFY(f.main->state().successTestOn);
        QVERIFY(s->subWindow()->isVisible());
        QCOMPARE(QApplication::focusWidget(), f.box("txtTargetNum"));
        if (follows) {
            // A window that follows sits 5 twips to the right of the roller's right edge, that is
            // width plus left, and level with its top. For example, a left of 135 and a width of
            // 4590 put it at 4730.
            QCOMPARE(s->leftTwips(), float(r.widthTwips() + r.leftTwips()) + 5.0f);
            QCOMPARE(s->topTwips(), r.topTwips());
        } else {
            QCOMPARE(s->leftTwips(), left);
            QCOMPARE(s->topTwips(), top);
        }
        // The success lists and summary still show the old roller's dice.
        QCOMPARE(f.lines("lstSuccess"), QStringList{"5"});
        QCOMPARE(f.lines("lstFailure"), QStringList{"2"});
        QCOMPARE(f.w<QLabel>("txtSuccess")->text(), QStringLiteral("You had 1 success out of 2 rolls."));
        f.activate();
    }
    QCOMPARE(f.roller().widthTwips(), oldWidth);
    // The next roll appends, and its summary counts the new roller's dice.
    f.roll(6, {6});
    QCOMPARE(f.lines("lstSuccess"), (QStringList{"5", "6"}));
    QCOMPARE(f.w<QLabel>("txtSuccess")->text(), QStringLiteral("You had 1 success out of 1 roll."));
}

void TestModes::switchWithSuccessTestOff()
{
    ModeFixture f;
    f.shortcut(Qt::Key_F6);
    // The success test was never ticked, so the main window has no success window yet.
    QVERIFY(!f.main->successWindow()); // never loaded
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    f.click(f.w("chkSuccess"));
    f.click(f.w("chkSuccess")); // shown, then hidden again
    QVERIFY(!f.main->state().successTestOn);
    f.shortcut(Qt::Key_F5);
    // Once it has been ticked and unticked, the success window exists but is hidden, and F5 must
    // neither show it nor tick the test again.
    QVERIFY(!f.main->successWindow()->subWindow()->isVisible());
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    QVERIFY(!f.main->state().successTestOn);
}

void TestModes::switchAsksNothingOfTheOldRoller()
{
    ModeFixture f;
    // Even with an empty count in the focused box, the switch must ask nothing and move the focus
    // into the new roller.
    f.retype(f.box("txtDiceNum"), QString()); // left empty, the focus still in it
    f.shortcut(Qt::Key_F6);
    f.settle();
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    QCOMPARE(f.roller().objectName(), QStringLiteral("frmMultCubeteer"));
    QVERIFY(f.roller().isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(TestModes)
#include "tst_modes.moc"
