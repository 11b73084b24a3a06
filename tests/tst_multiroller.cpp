// The multiple-size roller driven through its widgets: sizes with their
// counts, the groups a roll lists, sizes unticked for want of a count, the
// re-roll of sixes in six-sided groups, the entry boxes' checks, Reset Form.

#include <QtTest>

#include "dice/multiroller.h"
#include "roles/sharedstate.h"
#include "tests/support/appfixture.h"
#include "tests/support/design.h"

namespace {

// Enlarges the main window and then presses F6, so every test here starts in the multiple-size
// roller. The helpers build object names from a size number, with 101 standing for Other: size(20)
// finds "chkDieSide_20" and count(101) finds "txtDiceNum_101".
struct MultiFixture : AppFixture {
    MultiFixture()
    {
        main->resize(900, 700);
        shortcut(Qt::Key_F6);
    }
    QCheckBox *size(int i) const { return w<QCheckBox>(QStringLiteral("chkDieSide_%1").arg(i).toLatin1().constData()); }
    QLineEdit *count(int i) const { return box(QStringLiteral("txtDiceNum_%1").arg(i).toLatin1().constData()); }
    // Ticks a size and pastes its count (and for Other, first its sides).
    void choose(int i, const QString &dice, const QString &sides = {})
    {
        click(size(i));
        if (i == 101)
            paste(box("txtOtherSide"), sides);
        paste(count(i), dice);
    }
};

} // namespace

class TestMultiRoller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsLoaded();
    void asDesigned_data();
    void asDesigned();
    void tabOrder();
    void tickingASizeFocusesItsBox_data();
    void tickingASizeFocusesItsBox();
    void rerollBoxFollowsTheSixBox_data();
    void rerollBoxFollowsTheSixBox();
    void countChangeCheck_data();
    void countChangeCheck();
    void rollsOneGroupPerSize();
    void unusableSizesAreUntickedSilently_data();
    void unusableSizesAreUntickedSilently();
    void groupOfNoDice();
    void fullListRefusesRoll();
    void rerollsSixesOnlyInSixSidedGroups_data();
    void rerollsSixesOnlyInSixSidedGroups();
    void rerollBoxFollowsItsTwoWriters();
    void otherCountBoxFollowsSides();
    void countLeaveCheck_data();
    void countLeaveCheck();
    void otherSidesChecks();
    void rangesTakeWhatTheirPromptsName_data();
    void rangesTakeWhatTheirPromptsName();
    void enterWithOneSideRollsOnes();
    void successTestAcrossGroups();
    void impossibleTargetNamesLargestTickedSize_data();
    void impossibleTargetNamesLargestTickedSize();
    void resetFormEndState();
};

void TestMultiRoller::startsAsLoaded()
{
    MultiFixture f;
    // Every size, including Other, starts unticked, with its count box disabled and empty.
    for (int i : {4, 6, 8, 10, 20, 100, 101}) {
        QVERIFY(!f.size(i)->isChecked());
        QVERIFY(!f.count(i)->isEnabled());
        QVERIFY(f.count(i)->text().isEmpty());
    }
    QVERIFY(!f.box("txtOtherSide")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    QVERIFY(f.total().isEmpty());
    QVERIFY(f.lines("lstResults").isEmpty());
    QCOMPARE(f.main->state().currentSides, qint16(6)); // though no size is ticked
    QCOMPARE(f.roller().variables().dieSides, qint16(6));
    QCOMPARE(f.roller().subWindow()->windowIcon().pixmap(32, 32).toImage(),
             f.main->windowIcon().pixmap(32, 32).toImage());
    QCOMPARE(f.w<QCheckBox>("chkSixes")->toolTip(), QStringLiteral("If you wish to re-roll sixes, click here"));
    QCOMPARE(f.w<QCheckBox>("chkSuccess")->toolTip(), QStringLiteral("If you wish to perform a success test, click here"));
    QCOMPARE(f.box("txtBonus")->toolTip(), QStringLiteral("Enter any bonuses or modifiers here"));
    QVERIFY(f.w<QPushButton>("cmdRoll")->isDefault());
    QCOMPARE(f.w<QLabel>("Label1")->buddy(), f.box("txtBonus"));
    // Nothing ticked: the roll says so and lists nothing.
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.asked(), QStringList{"message:You must select dice to roll."});
    QVERIFY(f.lines("lstResults").isEmpty());
}

void TestMultiRoller::asDesigned_data()
{
    design::addColumns();
    using design::row;
    // "32767" is the widest count a box must show, which is the highest count the range prompt
    // names.
    const QString count = QStringLiteral("32767");
    // Each row gives a control's object name, caption, left, top, width and height in twips, and,
    // where one is given, the widest text it must fit.
    row("frmMultCubeteer", "Multiple Dice Sides per Roll", 0, 0, 4590, 4365); // loaded at 0, 0
    row("fraDieSides", "Sides on the Die", 240, 120, 2535, 1935);
    row("chkDieSide_4", "&4", 240, 360, 495, 255);
    row("txtDiceNum_4", "", 720, 360, 375, 285, count);
    row("chkDieSide_6", "&6", 240, 720, 495, 255);
    row("txtDiceNum_6", "", 720, 720, 375, 285, count);
    row("chkDieSide_8", "&8", 240, 1080, 495, 255);
    row("txtDiceNum_8", "", 720, 1080, 375, 285, count);
    row("chkDieSide_10", "&10", 1320, 360, 495, 255);
    row("txtDiceNum_10", "", 1920, 360, 375, 285, count);
    row("chkDieSide_20", "&20", 1320, 720, 495, 255);
    row("txtDiceNum_20", "", 1920, 720, 375, 285, count);
    row("chkDieSide_100", "1&00", 1320, 1080, 615, 255);
    row("txtDiceNum_100", "", 1920, 1080, 375, 285, count);
    row("chkDieSide_101", "&Other", 240, 1440, 735, 255);
    row("txtOtherSide", "", 960, 1440, 855, 285, count);
    row("txtDiceNum_101", "", 1920, 1440, 375, 285, count);
    row("chkSixes", "Reroll &sixes?", 960, 2160, 1215, 255);
    row("chkSuccess", "&Perform success test?", 480, 2520, 1935, 255);
    row("Label1", "&Modifiers:", 480, 2880, 855, 255);
    // The bonus box must fit a signed value, so its widest text has a minus sign.
    row("txtBonus", "0", 600, 3240, 615, 285, QStringLiteral("-32767"));
    row("lblTotal", "Total of rolls:", 1440, 2880, 1095, 255);
    row("txtTotal", "", 1680, 3240, 615, 255);
    row("Label4", "Results:", 3000, 120, 615, 255);
    // The widest lines: a group of the most dice of the most sides, and its total.
    row("lstResults", "", 3000, 360, 1335, 3180, QStringLiteral("** 32767 d32767 **|Total - 1073676289"));
    row("cmdRoll", "&Roll Dice", 240, 3720, 855, 495);
    row("cmdClrRes", "&Clear Results", 1320, 3720, 855, 495);
    row("cmdClear", "R&eset Form", 2400, 3720, 855, 495);
    row("cmdExit", "E&xit", 3480, 3720, 855, 495);
}

void TestMultiRoller::asDesigned()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, widest);
    MultiFixture f;
    // Rows whose name starts with "frm" are checked against the roller window itself, and the rest
    // against the named control. The returned text lists every mismatch and is empty when all of
    // them match.
    const QString wrong = control.startsWith(u"frm") ? design::checkWindow(&f.roller(), caption, twips)
                                                      : design::check(f.w(qPrintable(control)), caption, twips, widest);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMultiRoller::tabOrder()
{
    MultiFixture f;
    // Ticking every size enables all count boxes except Other's. Pasting 6 sides then enables
    // txtDiceNum_101, so the tab walk can visit it.
    for (int i : {4, 6, 8, 10, 20, 100, 101})
        f.click(f.size(i)); // every box enabled
    f.paste(f.box("txtOtherSide"), QStringLiteral("6"));
    const QStringList order{"chkDieSide_4", "txtDiceNum_4", "chkDieSide_6", "txtDiceNum_6", "chkDieSide_8",
                            "txtDiceNum_8", "chkDieSide_10", "txtDiceNum_10", "chkDieSide_20", "txtDiceNum_20",
                            "chkDieSide_100", "txtDiceNum_100", "chkDieSide_101", "txtOtherSide", "txtDiceNum_101",
                            "chkSixes", "chkSuccess", "txtBonus", "lstResults", "cmdRoll", "cmdClrRes", "cmdClear",
                            "cmdExit", "chkDieSide_4"};
    // The walk starts on the d4 box and takes one tab fewer than the list length. The expected
    // list ending on chkDieSide_4 again shows that the order wraps around.
    QCOMPARE(design::tabVisits(f.size(4), int(order.size()) - 1), order);
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMultiRoller::tickingASizeFocusesItsBox_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("focused");
    QTest::newRow("4") << 4 << "txtDiceNum_4";
    QTest::newRow("6") << 6 << "txtDiceNum_6";
    QTest::newRow("8") << 8 << "txtDiceNum_8";
    QTest::newRow("10") << 10 << "txtDiceNum_10";
    QTest::newRow("20") << 20 << "txtDiceNum_20";
    QTest::newRow("100") << 100 << "txtDiceNum_100";
    // Other is the exception: its count box is still disabled, so the focus goes to its sides box.
    QTest::newRow("Other: its sides box") << 101 << "txtOtherSide";
}

void TestMultiRoller::tickingASizeFocusesItsBox()
{
    QFETCH(int, size);
    QFETCH(QString, focused);
    MultiFixture f;
    f.focus(f.box("txtBonus"));
    f.click(f.size(size));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QVERIFY(QApplication::focusWidget()->isEnabled());
    // Unticked, the box goes off and the focus stays where the click put it.
    f.click(f.size(size));
    QVERIFY(!f.box(qPrintable(focused))->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.size(size));
}

void TestMultiRoller::rerollBoxFollowsTheSixBox_data()
{
    // The re-roll box is enabled exactly while the 6 box is ticked. For each other size there are
    // four rows: ticked alone, ticked after 6, ticked after 6 and then unticked, and ticked before
    // 6 with 6 then unticked.
    QTest::addColumn<QList<int>>("clicks"); // size boxes clicked in turn
    QTest::addColumn<bool>("enabled");
    QTest::newRow("6 ticked") << QList<int>{6} << true;
    QTest::newRow("6 ticked and unticked") << QList<int>{6, 6} << false;
    for (int i : {4, 8, 10, 20, 100, 101}) {
        const QByteArray n = QByteArray::number(i);
        QTest::newRow(n + " ticked") << QList<int>{i} << false;
        QTest::newRow("6, then " + n + " ticked") << QList<int>{6, i} << true;
        QTest::newRow("6 and " + n + " ticked, " + n + " unticked") << QList<int>{6, i, i} << true;
        QTest::newRow(n + " and 6 ticked, 6 unticked") << QList<int>{i, 6, 6} << false;
    }
    QTest::newRow("every size but 6") << QList<int>{4, 8, 10, 20, 100, 101} << false;
}

void TestMultiRoller::rerollBoxFollowsTheSixBox()
{
    QFETCH(QList<int>, clicks);
    QFETCH(bool, enabled);
    MultiFixture f;
    for (int i : clicks)
        f.click(f.size(i));
    auto *sixes = f.w<QCheckBox>("chkSixes");
    QCOMPARE(sixes->isEnabled(), enabled);
    QVERIFY(!sixes->isChecked()); // a size box never ticks it
}

void TestMultiRoller::countChangeCheck_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("prompts"); // "This value must be a number.", answered 7
    QTest::addColumn<int>("diceToRoll");
    for (int i : {4, 6, 8, 10, 20, 100, 101}) {
        const QByteArray n = QByteArray::number(i);
        // For every size, a lone 0 brings up the number prompt, answered 7 below, while 3 is taken
        // as typed.
        QTest::newRow(n + ": 0 alone") << i << "0" << true << 7;
        QTest::newRow(n + ": 3") << i << "3" << false << 3;
    }
    QTest::newRow("minus sign first") << 8 << "-3" << true << 7;
    QTest::newRow("blank before 5") << 8 << " 5" << true << 7;
    QTest::newRow("letter") << 8 << "x" << true << 7;
    QTest::newRow("05") << 8 << "05" << false << 5;
    // Decimal counts are read rounded half to even while the box keeps the text as typed: 0.7
    // gives 1, 0.5 gives 0 and 2.5 gives 2. "05" reads as 5 with no prompt.
    QTest::newRow("0.7") << 8 << "0.7" << false << 1;
    QTest::newRow("0.5 half to even") << 8 << "0.5" << false << 0;
    QTest::newRow("2.5 half to even") << 8 << "2.5" << false << 2;
}

void TestMultiRoller::countChangeCheck()
{
    QFETCH(int, size);
    QFETCH(QString, typed);
    QFETCH(bool, prompts);
    QFETCH(int, diceToRoll);
    MultiFixture f;
    // Other needs its sides before its count box will take input.
    if (size == 101) {
        f.click(f.size(101));
        f.paste(f.box("txtOtherSide"), QStringLiteral("12"));
    } else {
        f.click(f.size(size));
    }
    // The answer is queued before the paste because the prompt comes up during the paste's change
    // check.
    if (prompts)
        f.fakes.dialogs.answerInput(QStringLiteral("7"));
    f.paste(f.count(size), typed);
    if (prompts) {
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        QCOMPARE(f.fakes.dialogs.asked[0].text, QStringLiteral("This value must be a number."));
        // The prompt offers the rejected text as its default, and the answer then replaces that
        // text in the box.
        QCOMPARE(f.fakes.dialogs.asked[0].defaultText, typed);
        QCOMPARE(f.count(size)->text(), QStringLiteral("7"));
    } else {
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
        QCOMPARE(f.count(size)->text(), typed);
    }
    // diceToRoll holds whichever value was read last, whether typed or answered.
    QCOMPARE(f.roller().variables().diceToRoll, qint16(diceToRoll));
}

void TestMultiRoller::rollsOneGroupPerSize()
{
    MultiFixture f;
    // The 20 is chosen before the 4, yet the groups list the d4 first. Each group has a header,
    // its faces, its own total and a blank line. The overall total of 23 is 3 + 1 + 17 plus the
    // bonus of 2, and diceTotal counts the three dice drawn.
    f.retype(f.box("txtBonus"), QStringLiteral("+2"));
    f.choose(20, QStringLiteral("1"));
    f.choose(4, QStringLiteral("2"));
    f.fakes.random.queueFaces(4, {3, 1});
    f.fakes.random.queueFaces(20, {17});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 2 d4 **", "3", "1", "Total - 4", "", "** 1 d20 **", "17",
                                                 "Total - 17", ""}));
    QCOMPARE(f.total(), QStringLiteral("23"));
    QCOMPARE(f.roller().variables().diceTotal, 3);
    QCOMPARE(f.fakes.random.reseeds, 3);
    // A second roll adds its dice to the same total, the modifier once.
    f.fakes.random.queueFaces(4, {4, 4});
    f.fakes.random.queueFaces(20, {1});
    f.shortcut(Qt::Key_F2);
    // The second roll gives 23 + 4 + 4 + 1 = 32, with the +2 not added again, and the list grows
    // from 9 lines to 18.
    QCOMPARE(f.total(), QStringLiteral("32"));
    QCOMPARE(f.lines("lstResults").size(), 18);
    // F3 clears, keeping the modifier.
    f.shortcut(Qt::Key_F3);
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    QCOMPARE(f.box("txtBonus")->text(), QStringLiteral("+2"));
}

void TestMultiRoller::unusableSizesAreUntickedSilently_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("dice"); // empty: never given, "-": given, then emptied
    QTest::addColumn<QString>("sides"); // of Other, after 6 were given
    QTest::newRow("6 never given a count") << 6 << "" << "";
    QTest::newRow("6 with its count emptied") << 6 << "-" << "";
    QTest::newRow("Other with its sides emptied") << 101 << "2" << "";
    QTest::newRow("Other with 0 sides") << 101 << "2" << "0";
    QTest::newRow("Other with -5 sides") << 101 << "2" << "-5";
}

void TestMultiRoller::unusableSizesAreUntickedSilently()
{
    QFETCH(int, size);
    QFETCH(QString, dice);
    QFETCH(QString, sides);
    MultiFixture f;
    // A d10 with one die keeps a usable group, so the roll goes ahead while the unusable size is
    // dropped.
    f.choose(10, QStringLiteral("1"));
    f.click(f.size(size));
    if (size == 101) {
        f.paste(f.box("txtOtherSide"), QStringLiteral("6"));
        f.paste(f.count(101), dice);
        // Emptied or not positive afterwards, while the count stays.
        if (sides.isEmpty())
            f.retype(f.box("txtOtherSide"), QString());
        else
            f.paste(f.box("txtOtherSide"), sides);
        // Once the Other sides are empty or not positive, its count box turns off, though its
        // count text stays.
        QVERIFY(!f.count(101)->isEnabled());
    } else if (dice == u"-") {
        f.paste(f.count(size), QStringLiteral("3"));
        f.retype(f.count(size), QString());
    }
    f.fakes.random.queueFaces(10, {9});
    f.shortcut(Qt::Key_F2); // still in the box: no leave check
    QVERIFY(!f.size(size)->isChecked());
    QVERIFY(!f.count(size)->isEnabled());
    QVERIFY(!f.box("txtOtherSide")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isEnabled());
    // Only the d10 group is listed. The unusable size has been unticked with its boxes off, and no
    // dialog was shown.
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 1 d10 **", "9", "Total - 9", ""}));
    QCOMPARE(f.total(), QStringLiteral("9"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    // With nothing else ticked the roll says so, and the total stays.
    f.click(f.size(10));
    f.click(f.size(size));
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.asked(), QStringList{"message:You must select dice to roll."});
    QVERIFY(!f.size(size)->isChecked());
    QCOMPARE(f.total(), QStringLiteral("9"));
}

void TestMultiRoller::groupOfNoDice()
{
    MultiFixture f;
    // A count of 0.4 rounds to 0 dice.
    f.choose(8, QStringLiteral("0.4"));
    QCOMPARE(f.roller().variables().diceToRoll, qint16(0));
    f.press(f.count(8), Qt::Key_Return); // no leave check
    // A group of 0 d8 still lists its header and a total of 0. The roll nonetheless reports that
    // no dice were selected, leaves the total empty and reseeds nothing.
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 0 d8 **", "Total - 0", ""}));
    QCOMPARE(f.asked(), QStringList{"message:You must select dice to roll."});
    QVERIFY(f.total().isEmpty());
    QCOMPARE(f.fakes.random.reseeds, 0);
}

void TestMultiRoller::fullListRefusesRoll()
{
    MultiFixture f;
    // With a cap of 9 lines, the first group's 5 lines fit. Another group of 2 d4 would add 5 more
    // lines, making 10, so the second roll is refused.
    f.w<ListBox>("lstResults")->setMostLines(9);
    f.choose(4, QStringLiteral("2"));
    f.fakes.random.queueFaces(4, {3, 1});
    f.click(f.w("cmdRoll"));
    const QStringList first{"** 2 d4 **", "3", "1", "Total - 4", ""};
    QCOMPARE(f.lines("lstResults"), first);
    // A ticked size without a count takes no room, and a refused roll
    // leaves it ticked.
    f.click(f.size(6));
    f.fakes.random.queueFaces(4, {2, 2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.asked(), QStringList{"message:This roll would pass the most lines a list can hold, so no dice were "
                                    "rolled.\nClear Results empties the lists; then roll again."});
    // Both queued faces are still unused, which shows the refusal came before any die was drawn.
    QCOMPARE(f.fakes.random.left(), 2);
    QCOMPARE(f.lines("lstResults"), first);
    QCOMPARE(f.total(), QStringLiteral("4"));
    QCOMPARE(f.roller().variables().diceTotal, 2);
    // A refused roll leaves the 6 box ticked; the roll that goes ahead after Clear Results unticks
    // it because it has no count.
    QVERIFY(f.size(6)->isChecked());
    // After Clear Results the same roll lists its group.
    f.click(f.w("cmdClrRes"));
    // Earlier dialogs are cleared, so the next check sees only what the second roll brings up.
    f.fakes.dialogs.asked.clear();
    f.click(f.w("cmdRoll"));
    QVERIFY(f.asked().isEmpty());
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 2 d4 **", "2", "2", "Total - 4", ""}));
    QVERIFY(!f.size(6)->isChecked());
}

void TestMultiRoller::rerollsSixesOnlyInSixSidedGroups_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("otherSides");
    QTest::addColumn<QString>("listed"); // a 6, then six-sided draws of 6 and 2 if re-rolled
    // "14" is 6 + 6 + 2: the first 6 is re-rolled to another 6, which is re-rolled to 2, and the
    // three faces are listed as one value.
    QTest::newRow("the 6 group re-rolls") << 6 << "" << "14";
    QTest::newRow("an Other group of 6 sides re-rolls") << 101 << "6" << "14";
    QTest::newRow("a d8 keeps its six") << 8 << "" << "6";
    QTest::newRow("an Other d12 keeps its six") << 101 << "12" << "6";
}

void TestMultiRoller::rerollsSixesOnlyInSixSidedGroups()
{
    QFETCH(int, size);
    QFETCH(QString, otherSides);
    QFETCH(QString, listed);
    MultiFixture f;
    // chkSixes is only enabled while the 6 box is ticked, so the 6 is chosen first, chkSixes is
    // ticked, and then the 6 is unticked. The re-roll tick stays in place.
    f.choose(6, QStringLiteral("1"));
    f.click(f.w("chkSixes")); // enabled while the 6 box is ticked
    QVERIFY(f.w<QCheckBox>("chkSixes")->isChecked());
    f.click(f.size(6));
    if (size != 6)
        f.choose(size, QStringLiteral("1"), otherSides);
    else
        f.click(f.size(6));
    // For Other, the first face is drawn from as many sides as its sides text gives.
    const int sides = size == 101 ? otherSides.toInt() : size;
    f.fakes.random.queueFaces(sides, {6});
    if (listed != u"6")
        f.fakes.random.queueFaces(6, {6, 2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults").at(1), listed);
    QCOMPARE(f.total(), listed);
    // No queued face is left over, so re-rolls were drawn exactly in the rows that expect them and
    // in no others.
    QCOMPARE(f.fakes.random.left(), 0);
}

void TestMultiRoller::rerollBoxFollowsItsTwoWriters()
{
    MultiFixture f;
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(f.size(6));
    QVERIFY(sixes->isEnabled());
    f.click(f.size(101));
    QVERIFY(sixes->isEnabled()); // the 6 box is still ticked
    f.paste(f.box("txtOtherSide"), QStringLiteral("8"));
    QVERIFY(!sixes->isEnabled()); // the Other sides wrote last
    f.paste(f.box("txtOtherSide"), QStringLiteral("6"));
    QVERIFY(sixes->isEnabled());
    f.click(f.size(6)); // unticked: a size box writes from the 6 box alone
    QVERIFY(!sixes->isEnabled());
    f.retype(f.box("txtOtherSide"), QString());
    QVERIFY(!sixes->isEnabled());
    // With the Other sides emptied, currentSides reads 0.
    QCOMPARE(f.main->state().currentSides, qint16(0));
}

void TestMultiRoller::otherCountBoxFollowsSides()
{
    MultiFixture f;
    QLineEdit *sides = f.box("txtOtherSide");
    f.click(f.size(101));
    QCOMPARE(QApplication::focusWidget(), sides);
    QVERIFY(sides->isEnabled());
    QVERIFY(!f.count(101)->isEnabled());
    f.paste(sides, QStringLiteral("12"));
    QVERIFY(f.count(101)->isEnabled());
    // currentSides follows the sides typed into the Other box.
    QCOMPARE(f.main->state().currentSides, qint16(12));
    f.paste(f.count(101), QStringLiteral("2"));
    // Unticked and ticked again: the count box stays off until the sides
    // change, and its count still rolls.
    f.click(f.size(101));
    QVERIFY(!f.count(101)->isEnabled());
    QVERIFY(!sides->isEnabled());
    f.click(f.size(101));
    QVERIFY(sides->isEnabled());
    QVERIFY(!f.count(101)->isEnabled());
    f.fakes.random.queueFaces(12, {5, 7});
    // Return in the sides box rolls, and the count of 2 given before the untick still applies.
    f.press(sides, Qt::Key_Return);
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 2 d12 **", "5", "7", "Total - 12", ""}));
    // Sides of 0 turn the count box off. Sides of 1 pass the change check and turn it back on; it
    // is the leave check that refuses 1.
    f.paste(sides, QStringLiteral("0"));
    QVERIFY(!f.count(101)->isEnabled());
    f.paste(sides, QStringLiteral("1"));
    QVERIFY(f.count(101)->isEnabled());
}

void TestMultiRoller::countLeaveCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("writtenBack");
    QTest::addColumn<int>("diceToRoll");
    // Each asked entry is the kind of dialog and its prompt, then "|" and the default text
    // offered.
    const QString p = QStringLiteral("input:You must roll at least one die.|");
    QTest::newRow("10 stays") << "10" << QStringList{} << QStringList{} << "10" << 10;
    QTest::newRow("2.6 stays, three dice") << "2.6" << QStringList{} << QStringList{} << "2.6" << 3;
    QTest::newRow("1 stays") << "1" << QStringList{} << QStringList{} << "1" << 1;
    // These rows treat "05" and "0.7" as below "1", so the leave check asks about them even though
    // 05 is 5. "2.6" and "10" pass without a prompt.
    QTest::newRow("05 sorts below 1") << "05" << QStringList{"5"} << QStringList{p + "05"} << "5" << 5;
    QTest::newRow("0.7 sorts below 1, Cancel asks again empty")
        << "0.7" << QStringList{"", "07", "7"} << QStringList{p + "0.7", p, p + "07"} << "7" << 7;
    // A diceToRoll of -1 skips that check, since an empty box gives no count to compare.
    QTest::newRow("empty asks nothing") << "" << QStringList{} << QStringList{} << "" << -1;
}

void TestMultiRoller::countLeaveCheck()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, writtenBack);
    QFETCH(int, diceToRoll);
    MultiFixture f;
    f.click(f.size(4));
    if (!typed.isEmpty())
        f.paste(f.count(4), typed);
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    // Leaving with Tab runs the leave check, and the focus must end up outside the box whatever
    // was asked.
    f.press(f.count(4), Qt::Key_Tab);
    QCOMPARE(f.asked(), asked);
    QCOMPARE(f.count(4)->text(), writtenBack);
    if (diceToRoll >= 0)
        QCOMPARE(f.roller().variables().diceToRoll, qint16(diceToRoll));
    QVERIFY(QApplication::focusWidget() != f.count(4));
}

void TestMultiRoller::otherSidesChecks()
{
    MultiFixture f;
    QLineEdit *sides = f.box("txtOtherSide");
    f.click(f.size(101));
    // A letter asks in place, with this window's own prompt.
    f.fakes.dialogs.answerInputs({"q", "", "1"});
    QTest::keyClicks(sides, QStringLiteral("z"));
    const QString again = QStringLiteral("input:This value must be a number greater than 1.|");
    QCOMPARE(f.asked(), (QStringList{again + "z", again + "q", again}));
    QCOMPARE(sides->text(), QStringLiteral("1"));
    // 1 side passes the change check and is asked again on leaving.
    f.fakes.dialogs.answerInput(QStringLiteral("2"));
    f.press(sides, Qt::Key_Tab);
    QCOMPARE(f.asked().last(), QStringLiteral("input:A die must have at least 2 sides.|1"));
    QCOMPARE(sides->text(), QStringLiteral("2"));
    QCOMPARE(f.main->state().currentSides, qint16(2));
    // 2 is enough: leaving again asks nothing.
    const qsizetype before = f.fakes.dialogs.asked.size();
    f.focus(sides);
    f.press(sides, Qt::Key_Tab);
    QCOMPARE(f.fakes.dialogs.asked.size(), before);
}

void TestMultiRoller::rangesTakeWhatTheirPromptsName_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted"); // then the box is left with Tab
    QTest::addColumn<QString>("answer"); // to the one box asked, if any
    QTest::addColumn<QString>("asked");  // empty: none
    QTest::addColumn<int>("value");      // the count or the sides read
    const QString count = QStringLiteral("input:Please enter a number from 1 to 32767.|");
    const QString sides = QStringLiteral("input:Please enter a number from 2 to 32767.|");
    QTest::newRow("count 1, the lowest") << "txtDiceNum_4" << "1" << "" << "" << 1;
    QTest::newRow("count 32767, the highest") << "txtDiceNum_4" << "32767" << "" << "" << 32767;
    // One below the range gives each box its own prompt rather than the range prompt: the number
    // prompt for a count of 0 and the two-sides prompt for 1 side.
    QTest::newRow("count 0, one below") << "txtDiceNum_4" << "0" << "2" << "input:This value must be a number.|0" << 2;
    QTest::newRow("count 32768, one above") << "txtDiceNum_4" << "32768" << "5" << count + "32768" << 5;
    QTest::newRow("sides 2, the lowest") << "txtOtherSide" << "2" << "" << "" << 2;
    QTest::newRow("sides 32767, the highest") << "txtOtherSide" << "32767" << "" << "" << 32767;
    QTest::newRow("sides 1, one below") << "txtOtherSide" << "1" << "3" << "input:A die must have at least 2 sides.|1" << 3;
    QTest::newRow("sides 32768, one above") << "txtOtherSide" << "32768" << "9" << sides + "32768" << 9;
}

// Each box takes the lowest and the highest value its range prompt names,
// and asks again one past either.
void TestMultiRoller::rangesTakeWhatTheirPromptsName()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(int, value);
    MultiFixture f;
    // The Other size is ticked for the sides box and the d4 for a count box, so the box under test
    // is enabled.
    f.click(f.size(box == u"txtOtherSide" ? 101 : 4));
    QLineEdit *b = f.box(qPrintable(box));
    if (!answer.isEmpty())
        f.fakes.dialogs.answerInput(answer);
    f.paste(b, pasted);
    f.press(b, Qt::Key_Tab);
    QCOMPARE(f.asked(), asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(b->text(), QString::number(value));
    const RollerVariables &v = f.roller().variables();
    // The value read goes to dieSides for the sides box and to diceToRoll for a count box.
    QCOMPARE(box == u"txtOtherSide" ? v.dieSides : v.diceToRoll, qint16(value));
}

void TestMultiRoller::enterWithOneSideRollsOnes()
{
    MultiFixture f;
    // Other starts with 6 sides and 3 dice, and its sides then change to 1. That passes the change
    // check, and Return rolls before any leave check, so three faces of 1 are listed without a
    // prompt.
    f.choose(101, QStringLiteral("3"), QStringLiteral("6"));
    f.paste(f.box("txtOtherSide"), QStringLiteral("1"));
    f.fakes.random.queueFaces(1, {1, 1, 1});
    f.press(f.box("txtOtherSide"), Qt::Key_Return);
    QCOMPARE(f.lines("lstResults"), (QStringList{"** 3 d1 **", "1", "1", "1", "Total - 3", ""}));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestMultiRoller::successTestAcrossGroups()
{
    MultiFixture f;
    f.choose(4, QStringLiteral("2"));
    f.choose(20, QStringLiteral("2"));
    f.click(f.w("chkSuccess"));
    // With a target of 4, the 4 and the 20 succeed while the 1 and the 3 fail across both groups.
    // That is 2 of 4, or 50.00%.
    f.paste(f.box("txtTargetNum"), QStringLiteral("4"));
    f.fakes.random.queueFaces(4, {4, 1});
    f.fakes.random.queueFaces(20, {3, 20});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstSuccess"), (QStringList{"4", "20"}));
    QCOMPARE(f.lines("lstFailure"), (QStringList{"1", "3"}));
    QCOMPARE(f.w<QLabel>("txtSuccess")->text(), QStringLiteral("You had 2 successes out of 4 rolls."));
    QCOMPARE(f.w<QLabel>("lblRatio")->text(), QStringLiteral("Your success ratio is 50.00%"));
    // A roll of no dice writes no summary.
    f.click(f.size(4));
    f.click(f.size(20));
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.w<QLabel>("txtSuccess")->text(), QStringLiteral("You had 2 successes out of 4 rolls."));
    // Clear Results empties the success window too.
    f.activate();
    f.click(f.w("cmdClrRes"));
    QVERIFY(f.lines("lstSuccess").isEmpty());
    QVERIFY(f.w<QLabel>("txtSuccess")->text().isEmpty());
}

void TestMultiRoller::impossibleTargetNamesLargestTickedSize_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("otherSides");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("named"); // empty: no warning
    // The warning names the largest ticked size: a target of 9 is beyond 8, and with Other at 30
    // sides beside a 20, a target of 31 names 30. With no size ticked, even 500 brings up no
    // warning.
    QTest::newRow("4 and 8 ticked, 9") << QList<int>{4, 8} << "" << "9" << "8";
    QTest::newRow("4 and 8 ticked, 8 reachable") << QList<int>{4, 8} << "" << "8" << "";
    QTest::newRow("Other of 30 sides and 20") << QList<int>{20, 101} << "30" << "31" << "30";
    QTest::newRow("no size ticked") << QList<int>{} << "" << "500" << "";
}

void TestMultiRoller::impossibleTargetNamesLargestTickedSize()
{
    QFETCH(QList<int>, ticked);
    QFETCH(QString, otherSides);
    QFETCH(QString, target);
    QFETCH(QString, named);
    MultiFixture f;
    // Every ticked size gets one die. otherSides is passed each time but is only used for 101.
    for (int i : ticked)
        f.choose(i, QStringLiteral("1"), otherSides);
    f.click(f.w("chkSuccess"));
    f.paste(f.box("txtTargetNum"), target);
    f.press(f.box("txtTargetNum"), Qt::Key_Tab);
    if (named.isEmpty())
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
    else
        QCOMPARE(f.asked(), QStringList{"message:You can't possibly succede.\rYou only have " + named
                                        + " sides on a die."});
}

void TestMultiRoller::resetFormEndState()
{
    MultiFixture f;
    // The setup sets everything Reset Form must undo. The roll totals 2 + 3 + 4 − 3 = 6 before F4.
    f.choose(6, QStringLiteral("2"));
    f.click(f.w("chkSixes"));
    f.choose(101, QStringLiteral("1"), QStringLiteral("12"));
    f.retype(f.box("txtBonus"), QStringLiteral("-3"));
    f.click(f.w("chkSuccess"));
    f.fakes.random.queueFaces(6, {2, 3});
    f.fakes.random.queueFaces(12, {4});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("6"));
    f.shortcut(Qt::Key_F4);
    for (int i : {4, 6, 8, 10, 20, 100, 101}) {
        QVERIFY(!f.size(i)->isChecked());
        QVERIFY(!f.count(i)->isEnabled());
        QVERIFY(f.count(i)->text().isEmpty());
    }
    QVERIFY(f.box("txtOtherSide")->text().isEmpty());
    QVERIFY(!f.box("txtOtherSide")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isChecked());
    QVERIFY(!f.main->state().rerollSixes);
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    QVERIFY(!f.main->successWindow()->subWindow()->isVisible());
    QVERIFY(!f.main->state().successTestOn);
    QCOMPARE(f.box("txtBonus")->text(), QStringLiteral("0"));
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    // After the reset, currentSides reads 0 and the applied sign is back to Plus.
    QCOMPARE(f.main->state().currentSides, qint16(0));
    QCOMPARE(f.roller().variables().appliedSign, Sign::Plus);
    // The next roll counts no modifier.
    f.choose(4, QStringLiteral("1"));
    f.fakes.random.queueFaces(4, {3});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("3"));
}

QTEST_MAIN(TestMultiRoller)
#include "tst_multiroller.moc"
