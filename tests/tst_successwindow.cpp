// The success test window driven through its widgets and the roller's
// success box: placement, hiding and showing, sorting the dice, the summary
// labels, the target box's checks and the impossible-target warning.

#include <QScrollBar>
#include <QtTest>

#include "tests/support/appfixture.h"
#include "tests/support/design.h"
#include "roles/sharedstate.h"

namespace {

// Adds shortcuts to the success test window's widgets on top of AppFixture; the constructor
// enlarges the main window before any test code runs.
struct SuccessFixture : AppFixture {
    // The player enlarges the main window to see the success test window whole.
    SuccessFixture() { main->setGeometry(10, 30, 760, 620); }
    QLineEdit *target() const { return box("txtTargetNum"); }
    QString sentence() const { return w<QLabel>("txtSuccess")->text(); }
    QLabel *ratio() const { return w<QLabel>("lblRatio"); }
    // chkSuccess toggles, so each call flips the success test on or off; tests call it twice to
    // hide the window and show it again.
    void tick() const { click(w("chkSuccess")); }
    // Leaves the target box with Tab; the leave check runs after the move.
    void leaveTarget() const { press(target(), Qt::Key_Tab); }
};

} // namespace

class TestSuccessWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asDesigned_data();
    void asDesigned();
    void tabOrder();
    void firstTickPlacesWindowBeside_data();
    void firstTickPlacesWindowBeside();
    void mainWindowGrowsToHoldIt_data();
    void mainWindowGrowsToHoldIt();
    void untickHidesAndKeepsEverything();
    void sortsDice_data();
    void sortsDice();
    void summaryAfterEachRoll();
    void summaryCountsDiceRolledUnticked();
    void targetChangeCheck_data();
    void targetChangeCheck();
    void targetLeaveCheck_data();
    void targetLeaveCheck();
    void emptyTargetLeaveKeepsFocus();
    void titleBarPressIsNoFocusMove_data();
    void titleBarPressIsNoFocusMove();
    void impossibleTargetWarning_data();
    void impossibleTargetWarning();
    void rollWithEmptyTargetRollsNothing();
    void clearResults_data();
    void clearResults();
    void resetHidesWindowKeepsTarget();
};

void TestSuccessWindow::asDesigned_data()
{
    // Sets up the columns asDesigned fetches: control, caption, twips and widest.
    design::addColumns();
    using design::row;
    // Rows give the name, the caption and the left, top, width and height in twips; an optional
    // last value fills the widest column. The -1 left marks a place computed at run time.
    row("frmSuccessTest", "Success Test", -1, 0, 3270, 4365); // left: 5 twips right of the roller
    row("Frame1", "Success Test", 120, 120, 3015, 4095);
    row("lblTargetNum", "&Target Number:", 600, 360, 1215, 255);
    row("txtTargetNum", "2", 1800, 360, 615, 285, QStringLiteral("32767"));
    row("fraOptions", "", 480, 720, 2055, 975);
    row("optGreat", "&Greater than target", 240, 240, 1695, 255);
    row("optLess", "&Less than target", 240, 600, 1575, 255);
    row("lblSuccess", "Successes:", 480, 1800, 855, 255);
    row("lblFailures", "Failures:", 1680, 1800, 855, 255);
    row("lstSuccess", "", 600, 2040, 615, 1230, QStringLiteral("32767"));
    row("lstFailure", "", 1800, 2040, 615, 1230, QStringLiteral("32767"));
    row("txtSuccess", "", 120, 3480, 2775, 255);
    row("lblRatio", "", 120, 3720, 2775, 255);
}

void TestSuccessWindow::asDesigned()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, widest);
    SuccessFixture f;
    f.tick();
    SuccessWindow *s = f.main->successWindow();
    const RollerWindow &r = f.roller();
    // A negative left means beside the roller: its left plus its width plus 5 twips, so a roller
    // at 0 twips and 3000 wide gives 3005.
    if (twips.x() < 0)
        twips.moveLeft(int(r.widthTwips() + r.leftTwips()) + 5);
    // Rows whose names start with frm check the window as a whole; the rest check the named child.
    // A non-empty result lists what is wrong and becomes the failure message.
    const QString wrong = control.startsWith(u"frm") ? design::checkWindow(s, caption, twips)
                                                      : design::check(f.w(qPrintable(control)), caption, twips, widest);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestSuccessWindow::tabOrder()
{
    SuccessFixture f;
    f.tick();
    const QStringList order{"txtTargetNum", "optGreat", "lstSuccess", "lstFailure"};
    // tabVisits returns the starting widget plus one name per Tab press: 3 presses give 4 names.
    // Only the checked option button is a stop, so choosing optLess changes the second stop.
    QCOMPARE(design::tabVisits(f.target(), 3), order);
    f.click(f.w("optLess"));
    QCOMPARE(design::tabVisits(f.target(), 1), (QStringList{"txtTargetNum", "optLess"}));
}

void TestSuccessWindow::firstTickPlacesWindowBeside_data()
{
    QTest::addColumn<QPoint>("rollerAt"); // where the player moved the roller, in pixels
    QTest::newRow("roller where it loaded") << QPoint(0, 0);
    QTest::newRow("roller moved right and down") << QPoint(37, 22);
}

void TestSuccessWindow::firstTickPlacesWindowBeside()
{
    QFETCH(QPoint, rollerAt);
    SuccessFixture f;
    const RollerWindow &r = f.roller();
    // The roller is moved before the first tick, so the first placement has to read where it is
    // now.
    r.subWindow()->move(rollerAt);
    QVERIFY(!f.main->successWindow());
    f.tick();
    SuccessWindow *s = f.main->successWindow();
    QVERIFY(s);
    QCOMPARE(s->objectName(), QStringLiteral("frmSuccessTest"));
    QCOMPARE(s->subWindow()->windowTitle(), QStringLiteral("Success Test"));
    QVERIFY(s->subWindow()->isVisible());
    // 15 twips to the pixel: 37 pixels gives 555 twips.
    QCOMPARE(r.leftTwips(), float(rollerAt.x() * 15));
    QCOMPARE(s->leftTwips(), r.widthTwips() + r.leftTwips() + 5.0f);
    QCOMPARE(s->topTwips(), r.topTwips());
    QCOMPARE(s->subWindow()->y(), rollerAt.y());
    QVERIFY(f.main->state().successTestOn);
    // The tick gives the target box the focus with its default 2 selected, so typing replaces it.
    QCOMPARE(QApplication::focusWidget(), f.target());
    QCOMPARE(f.target()->selectedText(), QStringLiteral("2"));
    QVERIFY(f.w<QRadioButton>("optGreat")->isChecked());
    QCOMPARE(f.target()->toolTip(), QStringLiteral("Enter a target number of 2 or greater here"));
    // The label is the target box's buddy, and a click on the label must bring the focus back to
    // the box from lstSuccess.
    QCOMPARE(f.w<QLabel>("lblTargetNum")->buddy(), f.target());
    f.focus(f.w("lstSuccess"));
    f.click(f.w("lblTargetNum"));
    QCOMPARE(QApplication::focusWidget(), f.target());
}

void TestSuccessWindow::mainWindowGrowsToHoldIt_data()
{
    QTest::addColumn<int>("screenWidth"); // available to windows, in pixels
    QTest::addColumn<bool>("whole");
    // 1280 pixels leave room to grow; 500 pixels force the main window to the left edge and then
    // to the screen's right edge.
    QTest::newRow("room on the screen: the whole window in sight") << 1280 << true;
    QTest::newRow("a narrow screen: to its left edge, then up to its right, scroll bars for the rest") << 500 << false;
}

void TestSuccessWindow::mainWindowGrowsToHoldIt()
{
    QFETCH(int, screenWidth);
    QFETCH(bool, whole);
    AppFixture f; // the main window at its designed size
    // Set before the tick, so the growth is measured against this available width.
    f.fakes.screen.available = QRect(0, 0, screenWidth, 1024);
    const QPoint corner = f.main->pos();
    const QSize before = f.main->size();
    f.click(f.w("chkSuccess"));
    SuccessWindow *s = f.main->successWindow();
    QMdiArea *area = f.main->workspace();
    // The viewport size without scroll bars, so being inside it means being seen whole without
    // scrolling.
    const QRect inArea(QPoint(0, 0), area->maximumViewportSize());
    // It keeps its corner while the screen has room, else moves first.
    QCOMPARE(f.main->pos(), whole ? corner : QPoint(0, corner.y()));
    QCOMPARE(inArea.contains(s->subWindow()->geometry()), whole);
    QVERIFY(inArea.contains(f.roller().subWindow()->geometry()));
    if (whole) {
        QCOMPARE(f.main->height(), before.height());
        QVERIFY(f.main->width() > before.width());
    } else {
        // right() is the last pixel, so right() + 1 equals the screen width when the frame reaches
        // the edge.
        QCOMPARE(f.main->frameGeometry().right() + 1, screenWidth);
        // The scroll bar appears only after a layout pass, hence the retry.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        // Taller by what the scroll bar needs, so that it scrolls one way only.
        QVERIFY(f.main->height() >= before.height());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    }
    // The player makes it smaller again: it stays so.
    f.main->resize(before);
    // Flushes pending layout, so a late regrowth would show up in the size check.
    f.settle();
    QCOMPARE(f.main->size(), before);
}

void TestSuccessWindow::untickHidesAndKeepsEverything()
{
    SuccessFixture f;
    f.tick();
    SuccessWindow *s = f.main->successWindow();
    // With target 3 and less-than, a roll of 2 and 5 puts 2 in successes and 5 in failures, as the
    // end of the test checks.
    f.paste(f.target(), QStringLiteral("3"));
    f.click(f.w("optLess"));
    f.roll(6, {2, 5});
    s->subWindow()->move(s->subWindow()->pos() + QPoint(20, 30)); // the player moves it
    // Read after the player's move, to prove that showing the window again keeps the moved place
    // instead of placing it beside the roller anew.
    const float left = s->leftTwips(), top = s->topTwips();
    f.tick();
    QVERIFY(!s->subWindow()->isVisible());
    QVERIFY(!f.main->state().successTestOn);
    f.tick();
    QCOMPARE(f.main->successWindow(), s); // shown again, not reloaded
    QVERIFY(s->subWindow()->isVisible());
    QCOMPARE(s->leftTwips(), left);
    QCOMPARE(s->topTwips(), top);
    QCOMPARE(f.target()->text(), QStringLiteral("3"));
    QVERIFY(f.w<QRadioButton>("optLess")->isChecked());
    QCOMPARE(f.lines("lstSuccess"), QStringList{"2"});
    QCOMPARE(f.lines("lstFailure"), QStringList{"5"});
    QCOMPARE(f.sentence(), QStringLiteral("You had 1 success out of 2 rolls."));
}

void TestSuccessWindow::sortsDice_data()
{
    QTest::addColumn<QString>("sense");
    QTest::addColumn<bool>("f2InTarget"); // the target typed, then F2 without leaving its box
    QTest::addColumn<QStringList>("successes");
    QTest::addColumn<QStringList>("failures");
    const QStringList low{"1", "2", "3"}, high{"4", "5", "6"};
    // The target counts as a success both ways: with target 4, greater-than takes 4 to 6 and
    // less-than takes 1 to 4.
    QTest::newRow("greater: 4, 5, 6 succeed") << "optGreat" << false << high << low;
    QTest::newRow("less: 1 to 4 succeed") << "optLess" << false << QStringList{"1", "2", "3", "4"}
                                          << QStringList{"5", "6"};
    QTest::newRow("greater, F2 still in the target box") << "optGreat" << true << high << low;
    QTest::newRow("less, F2 still in the target box") << "optLess" << true << QStringList{"1", "2", "3", "4"}
                                                      << QStringList{"5", "6"};
}

void TestSuccessWindow::sortsDice()
{
    QFETCH(QString, sense);
    QFETCH(bool, f2InTarget);
    QFETCH(QStringList, successes);
    QFETCH(QStringList, failures);
    SuccessFixture f;
    f.tick();
    // sense is the name of the option button to click.
    f.click(f.w(sense.toLatin1().constData()));
    // Queued so the roll gives the faces 1 to 6 in that order.
    f.fakes.random.queueFaces(6, {1, 2, 3, 4, 5, 6});
    // retype, not paste, keeps the focus in the target box, so F2 must roll while the leave check
    // has not run.
    if (f2InTarget) {
        f.paste(f.box("txtDiceNum"), QStringLiteral("6"));
        f.retype(f.target(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), f.target());
        f.shortcut(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), f.target());
    } else {
        f.paste(f.target(), QStringLiteral("4"));
        f.paste(f.box("txtDiceNum"), QStringLiteral("6"));
        f.click(f.w("cmdRoll"));
    }
    QCOMPARE(f.lines("lstResults"), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(f.lines("lstSuccess"), successes);
    QCOMPARE(f.lines("lstFailure"), failures);
    // The roller's success counter matches the length of the successes list.
    QCOMPARE(f.roller().variables().successes, successes.size());
}

void TestSuccessWindow::summaryAfterEachRoll()
{
    SuccessFixture f;
    f.tick();
    f.paste(f.target(), QStringLiteral("5"));
    // Target 5: a 2 fails, so the first roll gives no successes and the ratio stays hidden.
    f.roll(6, {2});
    QCOMPARE(f.sentence(), QStringLiteral("You had no successes this time."));
    QVERIFY(f.ratio()->isHidden());
    f.roll(6, {3});
    // From the second failed roll on, the sentence names the roll by its ordinal and the ratio
    // label shows encouragement instead of a percentage.
    QCOMPARE(f.sentence(), QStringLiteral("Your 2nd roll was also a failure."));
    QVERIFY(!f.ratio()->isHidden());
    QCOMPARE(f.ratio()->text(), QStringLiteral("(I hope you're not getting discourged)"));
    // Two dice count as two rolls, so the count jumps from 2 to 4.
    f.roll(6, {1, 1});
    QCOMPARE(f.sentence(), QStringLiteral("Your 4th roll was also a failure."));
    f.roll(6, {6});
    QCOMPARE(f.sentence(), QStringLiteral("You had 1 success out of 5 rolls."));
    // 1 of 5 gives 20.00%; next, 1 of 6 is 16.666 and shows as 16.67%.
    QCOMPARE(f.ratio()->text(), QStringLiteral("Your success ratio is 20.00%"));
    f.roll(6, {1});
    QCOMPARE(f.sentence(), QStringLiteral("You had 1 success out of 6 rolls."));
    QCOMPARE(f.ratio()->text(), QStringLiteral("Your success ratio is 16.67%"));
}

void TestSuccessWindow::summaryCountsDiceRolledUnticked()
{
    SuccessFixture f;
    f.roll(6, {1, 1, 1}); // the success box is unticked: counted, never sorted
    // Only 4 rolls are counted in the end: the three after F3 plus the one ticked, so F3 drops the
    // first three from the count.
    f.shortcut(Qt::Key_F3);
    f.roll(6, {1, 1, 1});
    f.tick();
    f.paste(f.target(), QStringLiteral("4"));
    f.roll(6, {5});
    QCOMPARE(f.sentence(), QStringLiteral("You had 1 success out of 4 rolls."));
    QCOMPARE(f.ratio()->text(), QStringLiteral("Your success ratio is 25.00%"));
    QCOMPARE(f.lines("lstSuccess"), QStringList{"5"});
    // Only the roll made while ticked is sorted into the lists.
    QVERIFY(f.lines("lstFailure").isEmpty());
}

void TestSuccessWindow::targetChangeCheck_data()
{
    QTest::addColumn<QString>("typed"); // typed after emptying the box
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("defaults"); // of "This value must be a number."
    QTest::addColumn<QString>("final");
    // A lone minus sign or point is not a number, so each is asked about at once, with the typed
    // text as the default.
    QTest::newRow("minus sign first") << "-" << QStringList{"5"} << QStringList{"-"} << "5";
    QTest::newRow("point first") << "." << QStringList{"7"} << QStringList{"."} << "7";
    // Each unusable answer asks again with itself as the default: x, then y, then empty, until 3
    // is accepted.
    QTest::newRow("letter, a bad answer, Cancel")
        << "x" << QStringList{"y", "", "3"} << QStringList{"x", "y", ""} << "3";
    QTest::newRow("digits pass") << "12" << QStringList{} << QStringList{} << "12";
    // 1 passes while typing; the 2-or-greater rule waits for the leave check.
    QTest::newRow("a low target passes until the box is left") << "1" << QStringList{} << QStringList{} << "1";
}

void TestSuccessWindow::targetChangeCheck()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, defaults);
    QFETCH(QString, final);
    SuccessFixture f;
    f.tick();
    f.target()->clear(); // emptying raises nothing
    // Answers are queued before typing, and the prompts take them in order.
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    QTest::keyClicks(f.target(), typed);
    QStringList asked;
    // Each expected prompt is recorded as input:, the text, a bar, then the default shown.
    for (const QString &d : defaults)
        asked << QStringLiteral("input:This value must be a number.|") + d;
    QCOMPARE(f.asked(), asked);
    QCOMPARE(f.target()->text(), final);
}

void TestSuccessWindow::targetLeaveCheck_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("writtenBack");
    const QString p = QStringLiteral("input:Target numbers must be 2 or greater.|");
    // Fractions round half to even: 1.5 becomes 2, 2.5 becomes 2 and 3.5 becomes 4, with no
    // prompt.
    QTest::newRow("1.5 becomes 2") << "1.5" << QStringList{} << QStringList{} << "2";
    QTest::newRow("2.5 becomes 2") << "2.5" << QStringList{} << QStringList{} << "2";
    QTest::newRow("3.5 becomes 4") << "3.5" << QStringList{} << QStringList{} << "4";
    // 1.4 rounds to 1, below 2, so the prompt offers 1.
    QTest::newRow("1.4 asks with 1") << "1.4" << QStringList{"3"} << QStringList{p + "1"} << "3";
    // 8 passes the 2-or-greater rule but is more than a d6 can show, so the warning follows.
    QTest::newRow("0 asks with 0, answer 8; 8 is out of reach of a d6")
        << "0" << QStringList{"8"}
        << QStringList{p + "0", "message:You can't possibly succede.\rYou only have 6 sides on a die."} << "8";
    const QString range = QStringLiteral("input:Please enter a number from 2 to 32767.|");
    // Trace: an empty answer and abc re-ask with -4; 99999 is over 32767 and gets the range
    // prompt; 1 is a number under 2 and becomes the new default; 2.5 rounds to 2 and is kept.
    QTest::newRow("unusable answers keep the held default")
        << "-4" << QStringList{"", "abc", "99999", "1", "2.5"}
        << QStringList{p + "-4", p + "-4", p + "-4", range + "-4", p + "1"} << "2";
    // 40000 is over 32767, so the range prompt comes first.
    QTest::newRow("beyond 16 bits is told the range")
        << "40000" << QStringList{"5"} << QStringList{range + "40000"} << "5";
}

void TestSuccessWindow::targetLeaveCheck()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, writtenBack);
    SuccessFixture f;
    f.tick();
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.paste(f.target(), pasted);
    f.leaveTarget();
    QCOMPARE(f.asked(), asked);
    QCOMPARE(f.target()->text(), writtenBack);
    // The leave check runs after the focus has moved, so the focus stays moved.
    QVERIFY(QApplication::focusWidget() != f.target());
}

void TestSuccessWindow::emptyTargetLeaveKeepsFocus()
{
    SuccessFixture f;
    f.tick();
    // An emptied target box refuses to give up the focus, and asks nothing.
    f.retype(f.target(), QString());
    f.click(f.w("txtDiceNum"));
    QCOMPARE(QApplication::focusWidget(), f.target());
    QVERIFY(f.target()->text().isEmpty());
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestSuccessWindow::titleBarPressIsNoFocusMove_data()
{
    QTest::addColumn<QString>("where"); // pressed: this window's title bar, the roller's, or its count box
    QTest::addColumn<QPoint>("drag");   // then moved by, before the release
    QTest::addColumn<bool>("leaves");   // the leave check runs: the warning comes
    QTest::newRow("a press on its own title bar") << "own" << QPoint() << false;
    QTest::newRow("a drag by its own title bar") << "own" << QPoint(40, 25) << false;
    QTest::newRow("a press on the roller's title bar") << "roller" << QPoint() << true;
    QTest::newRow("a click into the roller's count box") << "count" << QPoint() << true;
}

// Only a real move of the focus runs the target box's leave check: the
// title bar of the window holding the focus is not one, and the window can
// be dragged by it whatever target it holds.
void TestSuccessWindow::titleBarPressIsNoFocusMove()
{
    QFETCH(QString, where);
    QFETCH(QPoint, drag);
    QFETCH(bool, leaves);
    SuccessFixture f;
    f.tick();
    f.paste(f.target(), QStringLiteral("8")); // out of reach of a d6
    QMdiSubWindow *sub = f.main->successWindow()->subWindow();
    QMdiSubWindow *pressed = where == u"own" ? sub : f.roller().subWindow();
    // Half the child widget's y is the middle of the title bar above it.
    QPoint at = pressed->mapTo(f.main.get(), QPoint(pressed->width() / 2, pressed->widget()->y() / 2));
    // The count row clicks inside the roller's dice count box instead.
    if (where == u"count")
        at = f.box("txtDiceNum")->mapTo(f.main.get(), f.box("txtDiceNum")->rect().center());
    const QPoint placed = sub->pos();
    QWindow *window = f.main->windowHandle();
    // Events go through the QWindow, so the press reaches whatever lies under that point in the
    // MDI area, title bars included.
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    f.settle();
    if (!drag.isNull()) {
        // The move comes in two steps so that the drag is followed.
        QTest::mouseMove(window, at + drag / 2);
        QTest::mouseMove(window, at + drag);
        f.settle();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + drag);
    f.settle();
    // 8 is out of reach of a d6, so the warning is how the test sees that the leave check ran.
    QCOMPARE(f.fakes.dialogs.asked.size(), leaves ? 1 : 0);
    if (leaves) {
        QCOMPARE(f.fakes.dialogs.asked[0].title, QStringLiteral("You will fail"));
        return;
    }
    QCOMPARE(sub->pos(), placed + drag);
    QCOMPARE(QApplication::focusWidget(), f.target());
    QCOMPARE(f.target()->text(), QStringLiteral("8"));
    QVERIFY(f.target()->selectedText().isEmpty()); // not entered anew
    // Leaving it for real still runs the check.
    f.leaveTarget();
    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
}

void TestSuccessWindow::impossibleTargetWarning_data()
{
    QTest::addColumn<QString>("setup"); // what the player does on the roller first
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("warning"); // empty: no warning
    const QString six = QStringLiteral("You can't possibly succede.\rYou only have 6 sides on a die.");
    QTest::newRow("7 on d6") << "" << "7" << six;
    QTest::newRow("6 on d6 can be reached") << "" << "6" << "";
    // Less-than with 7 on a d6 always succeeds, so nothing is impossible.
    QTest::newRow("less than target never fails so") << "less" << "7" << "";
    QTest::newRow("re-rolled sixes reach it") << "sixes" << "9" << "";
    QTest::newRow("21 on d20") << "d20" << "21"
                               << "You can't possibly succede.\rYou only have 20 sides on a die.";
    // Other with no sides entered has no size to compare the target with.
    QTest::newRow("Other without sides: unknown") << "other" << "50" << "";
    // The roller in use says whether sixes are re-rolled, not a tick left
    // behind by the roller before a switch of mode.
    const QString four = QStringLiteral("You can't possibly succede.\rYou only have 4 sides on a die.");
    QTest::newRow("sixes ticked, then several sizes: a d4") << "sixes, F6, d4" << "9" << four;
    QTest::newRow("several sizes: the six group re-rolls") << "F6, d6 rerolled" << "9" << "";
    QTest::newRow("several sizes: the six group gone, the tick left") << "F6, d6 rerolled, d4 only" << "9" << four;
    QTest::newRow("Other 4 with the tick left: no six to re-roll") << "other 6 rerolled, then 4" << "5" << four;
    QTest::newRow("Other 8 with the tick left: sixes re-rolled") << "other 6 rerolled, then 8" << "9" << "";
}

void TestSuccessWindow::impossibleTargetWarning()
{
    QFETCH(QString, setup);
    QFETCH(QString, target);
    QFETCH(QString, warning);
    SuccessFixture f;
    // Ticks the group for one die size and pastes its count, for setups in the several-sizes mode
    // F6 reaches.
    const auto size = [&f](int sides, const char *count) {
        f.click(f.w(qPrintable(QStringLiteral("chkDieSide_%1").arg(sides))));
        f.paste(f.box(qPrintable(QStringLiteral("txtDiceNum_%1").arg(sides))), QString::fromLatin1(count));
    };
    // The start of setup picks the roller option set first.
    if (setup.startsWith(u"sixes"))
        f.click(f.w("chkSixes"));
    else if (setup == u"d20")
        f.click(f.w("opt20"));
    else if (setup.startsWith(u"other"))
        f.click(f.w("optOther"));
    // Other with 6 sides and sixes ticked, then the sides changed to the last character of setup
    // while the tick stays, as checked.
    if (setup.startsWith(u"other 6")) {
        f.paste(f.box("txtDiceSides"), QStringLiteral("6"));
        f.click(f.w("chkSixes"));
        f.paste(f.box("txtDiceSides"), setup.right(1));
        QVERIFY(f.w<QCheckBox>("chkSixes")->isChecked());
    }
    if (setup.contains(u"F6"))
        f.shortcut(Qt::Key_F6);
    if (setup.contains(u"d6 rerolled")) {
        size(6, "1");
        f.click(f.w("chkSixes"));
    }
    // Unticks the six group, leaving the sixes tick behind.
    if (setup.endsWith(u"d4 only"))
        f.click(f.w("chkDieSide_6"));
    if (setup.contains(u"d4"))
        size(4, "1");
    f.tick();
    if (setup == u"less")
        f.click(f.w("optLess"));
    f.paste(f.target(), target);
    QVERIFY(f.fakes.dialogs.asked.isEmpty()); // never on a keystroke
    f.leaveTarget();
    if (warning.isEmpty()) {
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
    } else {
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        const Asked &a = f.fakes.dialogs.asked[0];
        QCOMPARE(a.text, warning);
        QCOMPARE(a.title, QStringLiteral("You will fail"));
        QCOMPARE(a.icon, Icon::Warning);
        QCOMPARE(a.buttons, Buttons::Ok);
    }
    // The warning never changes the target the player typed.
    QCOMPARE(f.target()->text(), target);
}

void TestSuccessWindow::rollWithEmptyTargetRollsNothing()
{
    SuccessFixture f;
    f.tick();
    // With the default target 2, the rolled 3 is a success.
    f.roll(6, {3});
    f.retype(f.target(), QString());
    f.shortcut(Qt::Key_F2);
    // An empty target gives a message, not an input prompt, and no roll happens.
    QCOMPARE(f.asked(), QStringList{"message:Target numbers must be 2 or greater."});
    f.activate();
    QCOMPARE(QApplication::focusWidget(), f.target());
    // The results, total, dice count and sentence still show only the first roll.
    QCOMPARE(f.lines("lstResults"), QStringList{"3"});
    QCOMPARE(f.total(), QStringLiteral("3"));
    QCOMPARE(f.roller().variables().diceTotal, 1);
    QCOMPARE(f.sentence(), QStringLiteral("You had 1 success out of 1 roll."));
}

void TestSuccessWindow::clearResults_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::newRow("success box ticked empties the window") << true;
    QTest::newRow("success box unticked leaves it") << false;
}

void TestSuccessWindow::clearResults()
{
    QFETCH(bool, ticked);
    SuccessFixture f;
    f.tick();
    f.roll(6, {1, 4});
    // Unticking after the roll hides the success window with its lists still filled.
    if (!ticked)
        f.tick();
    // Clear Results empties the success window only while the box is ticked; the counters reset
    // either way.
    f.click(f.w("cmdClrRes"));
    QVERIFY(f.lines("lstResults").isEmpty());
    QCOMPARE(f.lines("lstSuccess").isEmpty(), ticked);
    QCOMPARE(f.lines("lstFailure").isEmpty(), ticked);
    QCOMPARE(f.sentence().isEmpty(), ticked);
    QCOMPARE(f.ratio()->text().isEmpty(), ticked);
    QCOMPARE(f.roller().variables().successes, 0);
    QCOMPARE(f.roller().variables().diceTotal, 0);
}

void TestSuccessWindow::resetHidesWindowKeepsTarget()
{
    SuccessFixture f;
    f.tick();
    f.paste(f.target(), QStringLiteral("5"));
    f.click(f.w("optLess"));
    f.roll(6, {5});
    // F4 resets: the window is hidden and unticked, while the target and the sense are kept.
    f.shortcut(Qt::Key_F4);
    SuccessWindow *s = f.main->successWindow();
    QVERIFY(!s->subWindow()->isVisible());
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    QVERIFY(!f.main->state().successTestOn);
    QVERIFY(f.lines("lstSuccess").isEmpty()); // Reset runs Clear Results while ticked
    QCOMPARE(f.target()->text(), QStringLiteral("5"));
    QVERIFY(f.w<QRadioButton>("optLess")->isChecked());
}

QTEST_MAIN(TestSuccessWindow)
#include "tst_successwindow.moc"
