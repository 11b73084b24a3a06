// The single-size roller driven through its widgets: sizes, rolls, re-rolls,
// the running total and modifier, the entry boxes' checks and re-prompts,
// Clear Results, Reset Form and Exit.

#include <QScrollBar>
#include <QtTest>

#include "tests/support/appfixture.h"
#include "tests/support/design.h"
#include "roles/sharedstate.h"

// Drives the roller through an AppFixture whose fakes script random faces and dialog answers.
// Every test builds its own fixture, and f.asked() reports each dialog as "message:text" or
// "input:text|default".
class TestSingleRoller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsLoaded();
    void asDesigned_data();
    void asDesigned();
    void tabOrder();
    void rollsOneSixSidedDieByDefault_data();
    void rollsOneSixSidedDieByDefault();
    void rerollsSixes_data();
    void rerollsSixes();
    void sizeChoiceUnticksRerollBox_data();
    void sizeChoiceUnticksRerollBox();
    void disabledRerollBoxStillRerolls();
    void otherSidesAtRoll_data();
    void otherSidesAtRoll();
    void resetAfterOtherRestoresLoadState();
    void runningTotalCountsModifierOnce();
    void clearResultsKeepsModifier();
    void rollOfNoDiceShowsModifier();
    void emptyCountRollsNothing();
    void hugeRollShowsExactTotal();
    void fullListRefusesRoll_data();
    void fullListRefusesRoll();
    void scrollBarDoesNothing();
    void countChangeCheck_data();
    void countChangeCheck();
    void countRePromptNests();
    void countLeaveCheck_data();
    void countLeaveCheck();
    void emptyCountLeaveKeepsFocus();
    void enterDoesNotRunLeaveCheck();
    void leaveCheckBeforeWhatMovedTheFocus_data();
    void leaveCheckBeforeWhatMovedTheFocus();
    void altLetterNeverTypes_data();
    void altLetterNeverTypes();
    void sidesChange_data();
    void sidesChange();
    void sidesLeaveCheck_data();
    void sidesLeaveCheck();
    void sidesLetterPrompts();
    void modifierReading_data();
    void modifierReading();
    void modifierTypedSignByCharacter();
    void modifierRePrompt_data();
    void modifierRePrompt();
    void rangesTakeWhatTheirPromptsName_data();
    void rangesTakeWhatTheirPromptsName();
    void focusSelectsWholeText();
    void labelsFocusTheirBoxes_data();
    void labelsFocusTheirBoxes();
    void exitAsksFirst_data();
    void exitAsksFirst();
};

// The window as loaded: d6 chosen, one die, modifier 0, the sides box empty and disabled, and
// nothing rolled.
void TestSingleRoller::startsAsLoaded()
{
    AppFixture f;
    RollerWindow &r = f.roller();
    QCOMPARE(r.objectName(), QStringLiteral("frmCubeteer"));
    QCOMPARE(r.subWindow()->windowTitle(), QStringLiteral("One Dice Side per Roll"));
    QCOMPARE(r.leftTwips(), 0.0f);
    QCOMPARE(r.topTwips(), 0.0f);
    QVERIFY(f.w<QRadioButton>("opt6")->isChecked());
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("1"));
    QVERIFY(f.box("txtDiceSides")->text().isEmpty());
    QVERIFY(!f.box("txtDiceSides")->isEnabled());
    QVERIFY(f.w<QCheckBox>("chkSixes")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isChecked());
    QVERIFY(!f.w<QCheckBox>("chkSuccess")->isChecked());
    QCOMPARE(f.box("txtBonus")->text(), QStringLiteral("0"));
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    // Both the roller's own dieSides and the shared currentSides start at 6.
    QCOMPARE(r.variables().dieSides, qint16(6));
    QCOMPARE(f.main->state().currentSides, qint16(6));
    // Access keys and tool tips as designed.
    QCOMPARE(f.w<QCheckBox>("chkSixes")->toolTip(), QStringLiteral("If you wish to re-roll sixes, click here"));
    QCOMPARE(f.box("txtDiceNum")->toolTip(), QStringLiteral("Enter the number of dice you wish to roll"));
    QCOMPARE(f.w<QLabel>("Label2")->buddy(), f.box("txtDiceNum"));
    QCOMPARE(f.w<QLabel>("Label1")->buddy(), f.box("txtBonus"));
}

// One row per control: its name, its caption with its & access key, and its left, top, width and
// height in twips. For boxes, the row also gives a text handed to design::check as the widest it
// must fit.
void TestSingleRoller::asDesigned_data()
{
    design::addColumns();
    using design::row;
    // The widest count or sides a box takes; the modifier box's row passes its negative form
    // instead.
    const QString number = QStringLiteral("32767");
    row("frmCubeteer", "One Dice Side per Roll", 0, 0, 4230, 4365); // loaded at 0, 0
    row("fraDieSides", "Sides on the Die", 480, 120, 2175, 1935);
    row("opt4", "&4", 360, 360, 495, 255);
    row("opt6", "&6", 360, 720, 495, 255);
    row("opt8", "&8", 360, 1080, 495, 255);
    row("opt10", "&10", 1200, 360, 495, 255);
    row("opt20", "&20", 1200, 720, 495, 255);
    row("opt100", "1&00", 1200, 1080, 615, 255);
    row("optOther", "&Other", 360, 1440, 735, 255);
    row("txtDiceSides", "", 1200, 1440, 615, 285, number);
    row("Label2", "&Number of dice to roll:", 480, 2280, 1575, 255);
    row("txtDiceNum", "1", 2160, 2280, 615, 285, number);
    row("Label1", "&Modifiers:", 3120, 2280, 855, 255);
    row("txtBonus", "0", 3240, 2520, 615, 285, QStringLiteral("-32767"));
    row("chkSixes", "Reroll &sixes?", 1080, 2760, 1215, 255);
    row("lblTotal", "Total of rolls:", 3000, 3000, 1095, 255);
    row("chkSuccess", "&Perform success test?", 600, 3240, 1935, 255);
    row("txtTotal", "", 3240, 3240, 615, 255);
    row("Label4", "Results:", 3240, 120, 615, 255);
    row("lstResults", "", 3240, 360, 615, 1620, number);
    row("cmdRoll", "&Roll Dice", 240, 3720, 855, 495);
    row("cmdClrRes", "&Clear Results", 1200, 3720, 855, 495);
    row("cmdClear", "R&eset Form", 2160, 3720, 855, 495);
    row("cmdExit", "E&xit", 3120, 3720, 855, 495);
}

void TestSingleRoller::asDesigned()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(QString, widest);
    AppFixture f;
    f.click(f.w("optOther")); // the sides box as it shows once enabled
    // Rows for the window itself go to checkWindow on the roller, and the rest go to check on the
    // named widget. Both return an empty string on a match and otherwise the message that QVERIFY2
    // shows.
    const QString wrong = control.startsWith(u"frm") ? design::checkWindow(&f.roller(), caption, twips)
                                                      : design::check(f.w(qPrintable(control)), caption, twips, widest);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The scroll bar lies over the right end of the count box.
    const QRect bar = f.w("VScroll1")->geometry();
    QCOMPARE(bar.size(), QSize(17, 17));
    QCOMPARE(bar.right(), f.box("txtDiceNum")->geometry().right());
    QCOMPARE(bar.top(), f.box("txtDiceNum")->geometry().top());
}

// The 6 enables the reroll box, which puts chkSixes into the Tab order after txtBonus, since Tab
// skips disabled widgets. The order ends back on optOther, so the cycle closes.
void TestSingleRoller::tabOrder()
{
    AppFixture f;
    f.click(f.w("optOther"));
    f.paste(f.box("txtDiceSides"), QStringLiteral("6"));
    const QStringList order{"optOther", "txtDiceSides", "txtDiceNum", "txtBonus", "chkSixes", "chkSuccess",
                            "lstResults", "cmdRoll", "cmdClrRes", "cmdClear", "cmdExit", "optOther"};
    QCOMPARE(design::tabVisits(f.w("optOther"), int(order.size()) - 1), order);
}

// Every way of asking for a roll from the loaded window.
void TestSingleRoller::rollsOneSixSidedDieByDefault_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Roll Dice button") << "button";
    QTest::newRow("Enter in the count box") << "enter";
    QTest::newRow("number pad Enter in the count box") << "keypad";
    QTest::newRow("F2 from the count box") << "f2";
    QTest::newRow("Alt+R access key") << "alt";
}

// Each way must roll one d6 showing the queued 4, reseed once and ask nothing.
void TestSingleRoller::rollsOneSixSidedDieByDefault()
{
    QFETCH(QString, how);
    AppFixture f;
    f.fakes.random.queueFaces(6, {4});
    if (how == u"button") {
        f.click(f.w("cmdRoll"));
    } else {
        // The key routes start in the count box, where Enter rolls and F2 and Alt+R reach their
        // commands.
        f.focus(f.box("txtDiceNum"));
        if (how == u"enter")
            f.press(f.box("txtDiceNum"), Qt::Key_Return);
        else if (how == u"keypad")
            f.press(f.box("txtDiceNum"), Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == u"f2")
            f.shortcut(Qt::Key_F2);
        else
            f.shortcut(Qt::Key_R, Qt::AltModifier);
    }
    QCOMPARE(f.lines("lstResults"), QStringList{"4"});
    QCOMPARE(f.total(), QStringLiteral("4"));
    QCOMPARE(f.fakes.random.reseeds, 1);
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestSingleRoller::rerollsSixes_data()
{
    QTest::addColumn<QList<int>>("faces"); // first die on d6, then six-sided re-rolls
    QTest::addColumn<QString>("listed");
    QTest::newRow("6, 6, 3 lists 15") << QList<int>{6, 6, 3} << "15";
    QTest::newRow("6, 1 lists 7") << QList<int>{6, 1} << "7";
    QTest::newRow("no six, no re-roll") << QList<int>{5} << "5";
}

void TestSingleRoller::rerollsSixes()
{
    QFETCH(QList<int>, faces);
    QFETCH(QString, listed);
    AppFixture f;
    f.click(f.w("chkSixes"));
    QVERIFY(f.w<QCheckBox>("chkSixes")->isChecked());
    QVERIFY(f.main->state().rerollSixes);
    // Each face is queued as its own d6 draw: the first for the die, the rest for its re-rolls.
    for (int v : faces)
        f.fakes.random.queueFaces(6, {v});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{listed});
    QCOMPARE(f.total(), listed);
    QCOMPARE(f.fakes.random.reseeds, 1); // re-rolls are not reseeded
    // Every queued face is taken, so the re-rolls stop right after the first face that is not 6.
    QCOMPARE(f.fakes.random.left(), 0);
}

void TestSingleRoller::sizeChoiceUnticksRerollBox_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("otherSides"); // typed when Other is chosen
    QTest::addColumn<int>("sides");
    QTest::newRow("8") << "opt8" << "" << 8;
    QTest::newRow("4") << "opt4" << "" << 4;
    QTest::newRow("100") << "opt100" << "" << 100;
    QTest::newRow("Other with 8 sides") << "optOther" << "8" << 8;
}

// Ticking the reroll box and then choosing any size but 6 must disable and untick it and clear the
// shared rerollSixes.
void TestSingleRoller::sizeChoiceUnticksRerollBox()
{
    QFETCH(QString, option);
    QFETCH(QString, otherSides);
    QFETCH(int, sides);
    AppFixture f;
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(sixes);
    QVERIFY(sixes->isChecked());
    QVERIFY(f.main->state().rerollSixes);
    // f.w takes a const char *, so the option name goes through toLatin1.
    f.click(f.w(option.toLatin1().constData()));
    // For Other, the size is typed after choosing it.
    if (!otherSides.isEmpty())
        QTest::keyClicks(f.box("txtDiceSides"), otherSides);
    QVERIFY(!sixes->isEnabled());
    QVERIFY(!sixes->isChecked());
    QVERIFY(!f.main->state().rerollSixes);
    QCOMPARE(f.roller().variables().dieSides, qint16(sides));
    // A six on this die is kept as it is.
    f.fakes.random.queueFaces(sides, {6});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{"6"});
    QCOMPARE(f.fakes.random.left(), 0);
    // Back on 6 the box can be ticked again, and starts unticked.
    f.click(f.w("opt6"));
    QVERIFY(sixes->isEnabled());
    QVERIFY(!sixes->isChecked());
    QCOMPARE(f.main->state().currentSides, qint16(6));
}

// Unlike choosing an option, changing the sides box from 6 to 8 disables the reroll box but leaves
// it ticked, and the tick still re-rolls.
void TestSingleRoller::disabledRerollBoxStillRerolls()
{
    AppFixture f;
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(f.w("optOther"));
    QTest::keyClicks(f.box("txtDiceSides"), QStringLiteral("6"));
    QVERIFY(sixes->isEnabled());
    f.click(sixes);
    f.retype(f.box("txtDiceSides"), QStringLiteral("8"));
    QVERIFY(!sixes->isEnabled());
    QVERIFY(sixes->isChecked());
    // A d8 showing 6 gains six-sided re-rolls: 6, then 6 and 2.
    f.fakes.random.queueFaces(8, {6});
    f.fakes.random.queueFaces(6, {6, 2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{"14"});
    QCOMPARE(f.fakes.random.left(), 0);
}

void TestSingleRoller::otherSidesAtRoll_data()
{
    QTest::addColumn<QString>("typed"); // into the sides box, then Enter there
    QTest::addColumn<bool>("rolls");
    QTest::newRow("nothing typed") << "" << false;
    QTest::newRow("1 side") << "1" << false;
    QTest::newRow("0 sides") << "0" << false;
    QTest::newRow("-5 sides") << "-5" << false;
    QTest::newRow("2 sides, the fewest") << "2" << true;
    QTest::newRow("12 sides") << "12" << true;
}

void TestSingleRoller::otherSidesAtRoll()
{
    QFETCH(QString, typed);
    QFETCH(bool, rolls);
    AppFixture f;
    f.click(f.w("optOther"));
    // Choosing Other enables the sides box, focuses it and disables the reroll box.
    QVERIFY(f.box("txtDiceSides")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.box("txtDiceSides"));
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isEnabled());
    QCOMPARE(f.main->state().currentSides, qint16(6)); // follows the sides box, not the option
    if (!typed.isEmpty())
        f.paste(f.box("txtDiceSides"), typed);
    // An empty text reads as 0 here, but that value is then never compared or queued.
    const int sides = typed.toInt();
    if (!typed.isEmpty())
        QCOMPARE(f.main->state().currentSides, qint16(sides));
    // The die is scripted to show its own number of sides, so the listed line equals the typed
    // text.
    if (rolls)
        f.fakes.random.queueFaces(sides, {sides});
    // Enter in the sides box asks for a roll.
    f.press(f.box("txtDiceSides"), Qt::Key_Return);
    if (rolls) {
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
        QCOMPARE(f.lines("lstResults"), QStringList{typed});
        QCOMPARE(f.total(), typed);
        return;
    }
    QCOMPARE(f.asked(), QStringList{"message:Please select or enter the number of sides on the dice to be rolled."});
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    // A refused roll adds no dice to DiceTotal and reseeds nothing.
    QCOMPARE(f.roller().variables().diceTotal, 0);
    QCOMPARE(f.fakes.random.reseeds, 0);
    // Typing a usable size then rolls it, by F2 this time.
    f.activate();
    f.retype(f.box("txtDiceSides"), QStringLiteral("12"));
    f.fakes.random.queueFaces(12, {11});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.lines("lstResults"), QStringList{"11"});
}

// After a d12 roll of two dice plus 3, which is 12 + 1 + 3 = 16, Reset Form must restore every
// load-time value. It must also leave the focus on Roll Dice, and the next roll must be a d6
// again.
void TestSingleRoller::resetAfterOtherRestoresLoadState()
{
    AppFixture f;
    f.click(f.w("optOther"));
    QTest::keyClicks(f.box("txtDiceSides"), QStringLiteral("12"));
    f.retype(f.box("txtDiceNum"), QStringLiteral("2"));
    f.retype(f.box("txtBonus"), QStringLiteral("+3"));
    f.fakes.random.queueFaces(12, {12, 1});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("16"));
    f.click(f.w("cmdClear"));
    QVERIFY(f.w<QRadioButton>("opt6")->isChecked());
    QVERIFY(f.box("txtDiceSides")->text().isEmpty());
    QVERIFY(!f.box("txtDiceSides")->isEnabled());
    QVERIFY(f.w<QCheckBox>("chkSixes")->isEnabled());
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isChecked());
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("1"));
    QCOMPARE(f.box("txtBonus")->text(), QStringLiteral("0"));
    QVERIFY(f.lines("lstResults").isEmpty());
    QVERIFY(f.total().isEmpty());
    QCOMPARE(f.main->state().currentSides, qint16(6));
    QCOMPARE(QApplication::focusWidget(), f.w("cmdRoll"));
    f.fakes.random.queueFaces(6, {2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{"2"});
    QCOMPARE(f.total(), QStringLiteral("2"));
}

// The modifier counts once in the running total: 3 + 4 + 2 = 9, then 9 + 5 = 14 with no second 2.
// Changing it to −1 takes the +2 out, giving 14 − 2 − 1 = 11, and the next die adds only its face,
// giving 11 + 2 = 13.
void TestSingleRoller::runningTotalCountsModifierOnce()
{
    AppFixture f;
    f.retype(f.box("txtBonus"), QStringLiteral("+2"));
    QVERIFY(f.total().isEmpty()); // nothing visible until a roll
    f.roll(6, {3, 4});
    QCOMPARE(f.total(), QStringLiteral("9"));
    f.roll(6, {5});
    QCOMPARE(f.total(), QStringLiteral("14"));
    f.retype(f.box("txtBonus"), QStringLiteral("-1"));
    QCOMPARE(f.total(), QStringLiteral("11"));
    f.fakes.random.queueFaces(6, {2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("13"));
    QCOMPARE(f.lines("lstResults"), (QStringList{"3", "4", "5", "2"}));
}

// Two faces are queued for a one-die roll without re-rolls. The first roll takes 6, for 6 + 3 = 9.
// After F3 clears the total and lists, the second roll takes 4, for 4 + 3 = 7, with the modifier
// counted afresh.
void TestSingleRoller::clearResultsKeepsModifier()
{
    AppFixture f;
    f.retype(f.box("txtBonus"), QStringLiteral("3"));
    f.fakes.random.queueFaces(6, {6, 4});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("9"));
    f.shortcut(Qt::Key_F3);
    QVERIFY(f.total().isEmpty());
    QVERIFY(f.lines("lstResults").isEmpty());
    QCOMPARE(f.box("txtBonus")->text(), QStringLiteral("3"));
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("7"));
}

// A count of 0.4 rounds to no dice, yet the roll still shows a total made of the modifier alone.
void TestSingleRoller::rollOfNoDiceShowsModifier()
{
    AppFixture f;
    f.retype(f.box("txtBonus"), QStringLiteral("-2"));
    f.paste(f.box("txtDiceNum"), QStringLiteral("0.4"));
    QCOMPARE(f.roller().variables().diceToRoll, qint16(0));
    f.press(f.box("txtDiceNum"), Qt::Key_Return); // Enter runs no leave check
    QVERIFY(f.lines("lstResults").isEmpty());
    QCOMPARE(f.total(), QStringLiteral("-2"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

// A roll with an empty count only shows its message. The earlier result, the total and a DiceTotal
// of 1 stay as they were.
void TestSingleRoller::emptyCountRollsNothing()
{
    AppFixture f;
    f.fakes.random.queueFaces(6, {3});
    f.click(f.w("cmdRoll"));
    f.retype(f.box("txtDiceNum"), QString());
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.asked(), QStringList{"message:Please choose a number of dice to roll."});
    QCOMPARE(f.lines("lstResults"), QStringList{"3"});
    QCOMPARE(f.total(), QStringLiteral("3"));
    QCOMPARE(f.roller().variables().diceTotal, 1);
}

// A thousand d100 faces of 100 make 100000, shown exactly though past 16 bits. The modifier 5
// makes 100005, and another thousand dice raise it to 200005 with the 5 counted once.
void TestSingleRoller::hugeRollShowsExactTotal()
{
    AppFixture f;
    f.click(f.w("opt100"));
    f.retype(f.box("txtDiceNum"), QStringLiteral("1000"));
    for (int i = 0; i < 1000; ++i)
        f.fakes.random.queueFaces(100, {100});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults").size(), 1000);
    QCOMPARE(f.total(), QStringLiteral("100000"));
    f.retype(f.box("txtBonus"), QStringLiteral("5"));
    QCOMPARE(f.total(), QStringLiteral("100005"));
    for (int i = 0; i < 1000; ++i)
        f.fakes.random.queueFaces(100, {100});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QStringLiteral("200005"));
}

void TestSingleRoller::fullListRefusesRoll_data()
{
    QTest::addColumn<QString>("list"); // the list lowered to hold 8 lines
    QTest::addColumn<QList<int>>("first");  // 5 dice rolled first
    QTest::addColumn<QList<int>>("refused"); // 4 dice that would pass 8 in that list
    // Five dice and then four would put 9 lines into a list lowered to 8.
    QTest::newRow("results") << "lstResults" << QList<int>{1, 2, 3, 4, 5} << QList<int>{6, 6, 6, 6};
    // With the success test on, every die counts as if it went to either
    // list, though these would all go to the other one.
    QTest::newRow("successes") << "lstSuccess" << QList<int>{4, 5, 6, 6, 4} << QList<int>{1, 1, 1, 1};
    QTest::newRow("failures") << "lstFailure" << QList<int>{1, 2, 3, 1, 2} << QList<int>{6, 6, 6, 6};
}

void TestSingleRoller::fullListRefusesRoll()
{
    QFETCH(QString, list);
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, refused);
    AppFixture f;
    const bool successTest = list != u"lstResults";
    // For the success rows, the success box is ticked and a target of 4 entered, so the rows'
    // faces split between lstSuccess and lstFailure.
    if (successTest) {
        f.click(f.w("chkSuccess"));
        f.paste(f.box("txtTargetNum"), QStringLiteral("4"));
    }
    // Lowers only the named list's line limit, to 8.
    f.w<ListBox>(list.toLatin1().constData())->setMostLines(8);
    // Sets the count to the number of faces and queues each face as a d6 draw before clicking Roll
    // Dice.
    const auto roll = [&](const QList<int> &faces) {
        f.paste(f.box("txtDiceNum"), QString::number(faces.size()));
        for (int face : faces)
            f.fakes.random.queueFaces(6, {face});
        f.click(f.w("cmdRoll"));
    };
    roll(first);
    QVERIFY(f.asked().isEmpty());
    const QStringList results = f.lines("lstResults");
    const QString total = f.total();
    const QStringList successes = successTest ? f.lines("lstSuccess") : QStringList();
    // Snapshots taken after the first roll, to show that the refused roll changes none of them.
    const QString sentence = successTest ? f.w<QLabel>("txtSuccess")->text() : QString();

    roll(refused);
    QCOMPARE(f.asked(), QStringList{"message:This roll would pass the most lines a list can hold, so no dice were "
                                    "rolled.\nClear Results empties the lists; then roll again."});
    QCOMPARE(f.fakes.random.left(), 4); // no die drawn
    // Only the first roll's five dice were reseeded; the refusal came before any die.
    QCOMPARE(f.fakes.random.reseeds, 5);
    QCOMPARE(f.lines("lstResults"), results);
    QCOMPARE(f.total(), total);
    QCOMPARE(f.roller().variables().diceTotal, 5);
    if (successTest) {
        QCOMPARE(f.lines("lstSuccess"), successes);
        // Each of the first five dice went to exactly one of the two lists.
        QCOMPARE(f.lines("lstSuccess").size() + f.lines("lstFailure").size(), 5);
        QCOMPARE(f.w<QLabel>("txtSuccess")->text(), sentence);
        QCOMPARE(f.roller().variables().successes, successes.size());
    }

    // Clear Results makes room: the dice queued roll, and as many again
    // fill the list exactly.
    f.click(f.w("cmdClrRes"));
    // Cleared so the last check sees only dialogs from here on.
    f.fakes.dialogs.asked.clear();
    // The count is still 4, so this roll takes the four faces queued by the refused roll.
    // roll(refused) then adds four more, and 4 + 4 = 8 fills the list to its limit without a
    // refusal.
    f.click(f.w("cmdRoll"));
    roll(refused);
    QVERIFY(f.asked().isEmpty());
    QCOMPARE(f.fakes.random.left(), 0);
    QCOMPARE(f.lines("lstResults").size(), 8);
}

// Clicks on the scroll bar and on both its ends must leave the count box showing 1 and diceToRoll
// at 0, and must ask nothing.
void TestSingleRoller::scrollBarDoesNothing()
{
    AppFixture f;
    auto *bar = f.w<QScrollBar>("VScroll1");
    f.click(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("1"));
    QCOMPARE(f.roller().variables().diceToRoll, qint16(0));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

// Text in the count box is checked as it changes. "0", a leading minus or blank, or a letter asks
// for a number, and a value that rounds past 32767 asks for the range. Anything else is rounded
// half to even at once with no prompt: 0.5 to 0, 1.5 to 2 and 2.5 to 2.
void TestSingleRoller::countChangeCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt"); // empty: none
    QTest::addColumn<int>("diceToRoll"); // after typing (and answering 7 if prompted)
    const QString number = QStringLiteral("This value must be a number.");
    const QString range = QStringLiteral("Please enter a number from 1 to 32767.");
    QTest::newRow("0 alone") << "0" << number << 7;
    QTest::newRow("minus sign first") << "-3" << number << 7;
    QTest::newRow("minus sign first, beyond 16 bits") << "-40000" << number << 7;
    QTest::newRow("blank before 5") << " 5" << number << 7;
    QTest::newRow("letter") << "x" << number << 7;
    QTest::newRow("beyond 16 bits") << "40000" << range << 7;
    QTest::newRow("32767.5 rounds beyond 16 bits") << "32767.5" << range << 7;
    QTest::newRow("a pasted 5000-digit count") << QString(5000, u'9') << range << 7;
    QTest::newRow("05") << "05" << QString() << 5;
    QTest::newRow("0.7") << "0.7" << QString() << 1;
    QTest::newRow("0.5 half to even") << "0.5" << QString() << 0;
    QTest::newRow("1.5 half to even") << "1.5" << QString() << 2;
    QTest::newRow("2.5 half to even") << "2.5" << QString() << 2;
    QTest::newRow("32767") << "32767" << QString() << 32767;
}

void TestSingleRoller::countChangeCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(int, diceToRoll);
    AppFixture f;
    // The answer 7 is queued before the paste because the prompt opens during it. The prompt shows
    // the typed text as its default and has an empty title.
    if (!prompt.isEmpty())
        f.fakes.dialogs.answerInput(QStringLiteral("7"));
    f.paste(f.box("txtDiceNum"), typed);
    if (!prompt.isEmpty()) {
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        QCOMPARE(f.fakes.dialogs.asked[0].text, prompt);
        QCOMPARE(f.fakes.dialogs.asked[0].defaultText, typed);
        QCOMPARE(f.fakes.dialogs.asked[0].title, QString());
    } else {
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
    }
    QCOMPARE(f.roller().variables().diceToRoll, qint16(diceToRoll));
}

void TestSingleRoller::countRePromptNests()
{
    AppFixture f;
    QLineEdit *count = f.box("txtDiceNum");
    f.focus(count);
    // Each rejected answer asks again with itself as default; Cancel (empty)
    // asks again with an empty default.
    f.fakes.dialogs.answerInputs({"x", "", "0", "4"});
    count->selectAll();
    // Typing "a" over the selected text starts the chain, and each queued answer is used in turn
    // until 4 is taken.
    QTest::keyClicks(count, QStringLiteral("a"));
    QCOMPARE(f.asked(), (QStringList{"input:This value must be a number.|a",
                                     "input:This value must be a number.|x",
                                     "input:This value must be a number.|",
                                     "input:This value must be a number.|0"}));
    QCOMPARE(count->text(), QStringLiteral("4"));
    QCOMPARE(f.roller().variables().diceToRoll, qint16(4));
    QCOMPARE(f.fakes.dialogs.pending(), 0);
}

// Leaving by Tab rounds the count and writes it back, and a value under 1 asks with its rounded
// value as the default. Leaving for another window and coming back checks nothing.
void TestSingleRoller::countLeaveCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaveBy"); // Tab, or a switch to another window and back
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("writtenBack");
    const QString p = QStringLiteral("input:You must roll at least one die.|");
    const QString tab = QStringLiteral("tab"), window = QStringLiteral("window");
    QTest::newRow("05 becomes 5") << "05" << tab << QStringList{} << QStringList{} << "5";
    QTest::newRow("2.6 becomes 3") << "2.6" << tab << QStringList{} << QStringList{} << "3";
    QTest::newRow("1 is accepted") << "1" << tab << QStringList{} << QStringList{} << "1";
    QTest::newRow("0.5 asks with 0") << "0.5" << tab << QStringList{"3"} << QStringList{p + "0"} << "3";
    // An answer beyond 16 bits is told the range.
    const QString range = QStringLiteral("input:Please enter a number from 1 to 32767.|");
    // Empty, non-numeric and 40000 answers leave the default at 0, and 40000 brings the range
    // prompt instead. An answer of −1, numeric but under 1, becomes the next default, and 2 is
    // finally taken and written back.
    QTest::newRow("unusable answers keep the held default")
        << "0.4" << tab << QStringList{"", "abc", "40000", "-1", "2"}
        << QStringList{p + "0", p + "0", p + "0", range + "0", p + "-1"} << "2";
    QTest::newRow("empty, another window and back: nothing")
        << "" << window << QStringList{} << QStringList{} << "";
    QTest::newRow("05, another window and back: left as typed")
        << "05" << window << QStringList{} << QStringList{} << "05";
}

void TestSingleRoller::countLeaveCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, leaveBy);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, writtenBack);
    AppFixture f;
    QLineEdit *count = f.box("txtDiceNum");
    if (typed.isEmpty())
        f.retype(count, typed);
    else
        f.paste(count, typed);
    // Queued before the leave, since the prompts open while the focus moves.
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    if (leaveBy == u"tab") {
        f.press(count, Qt::Key_Tab);
    } else {
        // A second top-level window takes the activation, and then the roller is activated again.
        // settle lets the focus events run, and the focus must come back to the count box.
        QWidget other;
        other.setWindowTitle(QStringLiteral("Another program"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f.settle();
        f.activate();
        f.settle();
        QCOMPARE(QApplication::focusWidget(), count);
    }
    QCOMPARE(f.asked(), asked);
    QCOMPARE(count->text(), writtenBack);
    // Where text remains, the held count is what it reads as, for example 5 for "5".
    if (!writtenBack.isEmpty())
        QCOMPARE(f.roller().variables().diceToRoll, text::toInt16(writtenBack).value());
}

void TestSingleRoller::emptyCountLeaveKeepsFocus()
{
    AppFixture f;
    QLineEdit *count = f.box("txtDiceNum");
    const qint16 before = f.roller().variables().diceToRoll;
    f.retype(count, QString());
    QWidget *focusAtMessage = nullptr;
    // Records the focus at the moment the message is asked.
    f.fakes.dialogs.onAsk = [&](const Asked &) { focusAtMessage = QApplication::focusWidget(); };
    f.click(f.w("txtBonus"));
    QCOMPARE(f.asked(), QStringList{"message:Please choose a number of dice to roll."});
    QCOMPARE(focusAtMessage, count); // the focus is back before the message
    QCOMPARE(QApplication::focusWidget(), count);
    QVERIFY(count->text().isEmpty());
    // The held count keeps its value from before the box was emptied.
    QCOMPARE(f.roller().variables().diceToRoll, before);
}

// Enter rolls the five dice that "05" reads as, but leaves the text as typed and the focus in the
// box.
void TestSingleRoller::enterDoesNotRunLeaveCheck()
{
    AppFixture f;
    f.paste(f.box("txtDiceNum"), QStringLiteral("05"));
    f.fakes.random.queueFaces(6, {1, 2, 3, 4, 5});
    f.press(f.box("txtDiceNum"), Qt::Key_Enter);
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("05"));
    QCOMPARE(f.lines("lstResults").size(), 5);
    QCOMPARE(QApplication::focusWidget(), f.box("txtDiceNum"));
}

void TestSingleRoller::leaveCheckBeforeWhatMovedTheFocus_data()
{
    QTest::addColumn<QString>("typed"); // into the count box, after a roll of one 4
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("atAsk"); // results, total and count box as the box opens
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("focus");
    const QString p = QStringLiteral("input:You must roll at least one die.|");
    const QString none = QStringLiteral("message:Please choose a number of dice to roll.");
    // The test rolls one 4 first and queues five more, so a roll of 5 dice lists six 4s with a
    // total of 24. atAsk joins the results, the total and the count box text with |.
    const QStringList one{"4"}, six{"4", "4", "4", "4", "4", "4"};
    // A button's access key and a click move the focus: the check has its
    // say first, and a check that asked something takes the press.
    for (const char *way : {"click Roll Dice", "Alt+R"}) {
        const QString w = QString::fromLatin1(way);
        // A leave check that only writes back lets the press roll the five dice. One that asked
        // keeps the answer 3 and rolls nothing.
        QTest::addRow("05, %s: written back as 5, then 5 dice", way)
            << "05" << w << QStringList{} << QStringList{} << "" << six << "24" << "5" << "cmdRoll";
        QTest::addRow("0.5, %s: asked, then not rolled", way)
            << "0.5" << w << QStringList{"3"} << QStringList{p + "0"} << "4|4|0.5" << one << "4" << "3" << "cmdRoll";
        QTest::addRow("empty, %s: the focus goes back, then the message; not rolled", way)
            << "" << w << QStringList{} << QStringList{none} << "4|4|" << one << "4" << "" << "txtDiceNum";
    }
    // Enter and a menu shortcut leave the focus where it is: no check.
    for (const char *way : {"Enter", "F2"})
        QTest::addRow("0.5, %s: no check, a roll of no dice", way)
            << "0.5" << QString::fromLatin1(way) << QStringList{} << QStringList{} << "" << one << "4" << "0.5"
            << "txtDiceNum";
    // Clear Results empties the list, puts the focus on Roll Dice, then the
    // total; Reset Form starts with it.
    QTest::newRow("0.5, F3: the list emptied, asked, then the total")
        << "0.5" << "F3" << QStringList{"3"} << QStringList{p + "0"} << "|4|0.5" << QStringList{} << "" << "3"
        << "cmdRoll";
    // As with F3, the list is already empty when the prompt opens, while the total still shows 4.
    // The reset then writes 1 over the answer 3.
    QTest::newRow("0.5, F4: asked before Reset Form writes 1")
        << "0.5" << "F4" << QStringList{"3"} << QStringList{p + "0"} << "|4|0.5" << QStringList{} << "" << "1"
        << "cmdRoll";
    // An empty count shows its message, yet F4 still resets, and the focus ends back in the count
    // box.
    QTest::newRow("empty, F4: the focus back and the message, then the reset")
        << "" << "F4" << QStringList{} << QStringList{none} << "|4|" << QStringList{} << "" << "1" << "txtDiceNum";
    // A click on Reset Form, or Alt+E, whose check asked something is taken by the check. Nothing
    // is reset and the focus stays on Reset Form.
    for (const char *way : {"click Reset Form", "Alt+E"})
        QTest::addRow("0.5, %s: asked, then not reset", way)
            << "0.5" << QString::fromLatin1(way) << QStringList{"3"} << QStringList{p + "0"} << "4|4|0.5" << one
            << "4" << "3" << "cmdClear";
    // A check that only writes back lets Clear Results go on, emptying the list and total and
    // leaving the focus on Roll Dice.
    for (const char *way : {"click Clear Results", "Alt+C"})
        QTest::addRow("05, %s: written back, then cleared", way)
            << "05" << QString::fromLatin1(way) << QStringList{} << QStringList{} << "" << QStringList{} << "" << "5"
            << "cmdRoll";
}

void TestSingleRoller::leaveCheckBeforeWhatMovedTheFocus()
{
    QFETCH(QString, typed);
    QFETCH(QString, way);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, atAsk);
    QFETCH(QStringList, lines);
    QFETCH(QString, total);
    QFETCH(QString, count);
    QFETCH(QString, focus);
    AppFixture f;
    // The earlier roll gives the lists and the total something to keep or lose.
    f.roll(6, {4});
    f.fakes.random.queueFaces(6, {4, 4, 4, 4, 4});
    QLineEdit *box = f.box("txtDiceNum");
    if (typed.isEmpty())
        f.retype(box, typed);
    else
        f.paste(box, typed);
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    QString seen;
    // Overwritten on each dialog, so seen holds the state at the last one; no row asks more than
    // once.
    f.fakes.dialogs.onAsk = [&](const Asked &) {
        seen = f.lines("lstResults").join(u',') + u'|' + f.total() + u'|' + box->text();
    };
    // An access key's letter is its own Qt::Key, because Qt codes letter keys by their capital, so
    // "Alt+R" gives Qt::Key_R. Function keys run on from Qt::Key_F1, so "F3" gives Key_F1 + 3 − 1.
    if (way == u"click Roll Dice")
        f.click(f.w("cmdRoll"));
    else if (way == u"click Reset Form")
        f.click(f.w("cmdClear"));
    else if (way == u"click Clear Results")
        f.click(f.w("cmdClrRes"));
    else if (way == u"Enter")
        f.press(box, Qt::Key_Return);
    else if (way.startsWith(u"Alt+"))
        f.shortcut(Qt::Key(way.back().unicode()), Qt::AltModifier);
    else
        f.shortcut(Qt::Key(Qt::Key_F1 + way.mid(1).toInt() - 1));
    QCOMPARE(f.asked(), asked);
    QCOMPARE(seen, atAsk);
    QCOMPARE(f.lines("lstResults"), lines);
    QCOMPARE(f.total(), total);
    QCOMPARE(box->text(), count);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Every queued answer was used.
    QCOMPARE(f.fakes.dialogs.pending(), 0);
}

// Alt with a letter never types into the box. A letter that is a menu's access key opens that menu
// as a popup.
void TestSingleRoller::altLetterNeverTypes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu"); // the menu the key opens; empty: none
    QTest::newRow("Alt+Z in the count box") << "txtDiceNum" << int(Qt::Key_Z) << "";
    QTest::newRow("Alt+Q in the modifier box") << "txtBonus" << int(Qt::Key_Q) << "";
    QTest::newRow("Alt+A in the count box opens Action") << "txtDiceNum" << int(Qt::Key_A) << "mnuAction";
    QTest::newRow("Alt+H in the modifier box opens Help") << "txtBonus" << int(Qt::Key_H) << "mnuHelp";
    // The roller's access keys reach only the window in use.
    QTest::newRow("Alt+R in the target box") << "txtTargetNum" << int(Qt::Key_R) << "";
    QTest::newRow("Alt+Z in the target box") << "txtTargetNum" << int(Qt::Key_Z) << "";
}

void TestSingleRoller::altLetterNeverTypes()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(QString, menu);
    AppFixture f;
    // Ticking the success box brings up txtTargetNum.
    if (box == u"txtTargetNum")
        f.click(f.w("chkSuccess"));
    QLineEdit *b = f.box(qPrintable(box));
    f.focus(b);
    const QString before = b->text();
    // Moves the cursor to the end without a selection, so a letter that got through would be added
    // to the text.
    b->end(false);
    // The event carries the lowercase letter as its text, as a real key press would.
    const QString letter = QKeySequence(key).toString().toLower();
    QTest::sendKeyEvent(QTest::Click, b, Qt::Key(key), letter, Qt::AltModifier);
    f.settle();
    // An opened menu shows up as the active popup, with the menu's object name.
    QWidget *popup = QApplication::activePopupWidget();
    QCOMPARE(popup ? popup->objectName() : QString(), menu);
    if (popup)
        popup->close();
    QCOMPARE(b->text(), before);
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
    QVERIFY(f.lines("lstResults").isEmpty());
}

// The sides box is read as it changes, with no prompt, even for values a die can't have. Empty
// reads as 0, 6.4 rounds to 6 at once, and 1, −5 and 0 are held as typed; only a reading of 6
// enables the reroll box.
void TestSingleRoller::sidesChange_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then"); // replaces the first text
    QTest::addColumn<int>("sides");
    QTest::addColumn<bool>("rerollEnabled");
    QTest::newRow("6 then empty") << "6" << "" << 0 << false;
    QTest::newRow("6 then 8") << "6" << "8" << 8 << false;
    QTest::newRow("8 then 6") << "8" << "6" << 6 << true;
    QTest::newRow("1 then 6.4 is six at once") << "1" << "6.4" << 6 << true;
    QTest::newRow("6 then 1") << "6" << "1" << 1 << false;
    QTest::newRow("6 then -5") << "6" << "-5" << -5 << false;
    QTest::newRow("6 then 0") << "6" << "0" << 0 << false;
}

void TestSingleRoller::sidesChange()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(int, sides);
    QFETCH(bool, rerollEnabled);
    AppFixture f;
    QLineEdit *box = f.box("txtDiceSides");
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(f.w("optOther"));
    f.paste(box, first);
    // After the first text, the reroll box is enabled exactly when that text reads as 6.
    QCOMPARE(sixes->isEnabled(), first.toDouble() == 6);
    if (then.isEmpty()) {
        // Emptied by select-all and Delete rather than by pasting an empty text.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    } else {
        f.paste(box, then);
    }
    QCOMPARE(f.roller().variables().dieSides, qint16(sides));
    QCOMPARE(f.main->state().currentSides, qint16(sides));
    QCOMPARE(sixes->isEnabled(), rerollEnabled);
    QVERIFY(f.fakes.dialogs.asked.isEmpty()); // no prompt until the box is left
}

// On Tab, a rounded value of at least 2 is written back: 6.4 to 6 and 1.5 to 2. A smaller value
// asks with itself as the default, and an empty box asks nothing.
void TestSingleRoller::sidesLeaveCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("writtenBack");
    const QString p = QStringLiteral("input:A die must have at least 2 sides.|");
    QTest::newRow("1 asks with 1, answer 6") << "1" << QStringList{"6"} << QStringList{p + "1"} << "6";
    QTest::newRow("2 is accepted") << "2" << QStringList{} << QStringList{} << "2";
    QTest::newRow("6.4 becomes 6") << "6.4" << QStringList{} << QStringList{} << "6";
    QTest::newRow("1.5 rounds to 2 and is accepted") << "1.5" << QStringList{} << QStringList{} << "2";
    QTest::newRow("empty asks nothing") << "" << QStringList{} << QStringList{} << "";
    const QString range = QStringLiteral("input:Please enter a number from 2 to 32767.|");
    // Empty, non-numeric and 40000 answers keep the default at 0, and 40000 brings the range
    // prompt. An answer of 1, a number under 2, becomes the next default, and 3 is taken.
    QTest::newRow("unusable answers keep the held default")
        << "0" << QStringList{"", "x", "40000", "1", "3"}
        << QStringList{p + "0", p + "0", p + "0", range + "0", p + "1"} << "3";
}

void TestSingleRoller::sidesLeaveCheck()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, writtenBack);
    AppFixture f;
    QLineEdit *box = f.box("txtDiceSides");
    f.click(f.w("optOther"));
    if (!typed.isEmpty())
        f.paste(box, typed);
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.press(box, Qt::Key_Tab);
    QCOMPARE(f.asked(), asked);
    QCOMPARE(box->text(), writtenBack);
    // An empty box leaves dieSides at 0, the value an empty string reads as through toInt.
    QCOMPARE(f.roller().variables().dieSides, qint16(writtenBack.toInt()));
    if (!writtenBack.isEmpty()) // choosing Other alone leaves CurrentSides
        QCOMPARE(f.main->state().currentSides, qint16(writtenBack.toInt()));
    QCOMPARE(f.w<QCheckBox>("chkSixes")->isEnabled(), writtenBack == u"6");
    // Tab moved the focus on in every row, since each ends with a usable or empty text.
    QVERIFY(QApplication::focusWidget() != box);
}

// A letter typed into the sides box asks at once, with the letter as the default. A rejected
// answer asks again with itself, and Cancel, an empty answer, asks with an empty default until 8
// is taken.
void TestSingleRoller::sidesLetterPrompts()
{
    AppFixture f;
    QLineEdit *sides = f.box("txtDiceSides");
    f.click(f.w("optOther"));
    f.fakes.dialogs.answerInputs({"q", "", "8"});
    QTest::keyClicks(sides, QStringLiteral("z"));
    QCOMPARE(f.asked(), (QStringList{"input:Please enter a number.|z", "input:Please enter a number.|q",
                                     "input:Please enter a number.|"}));
    QCOMPARE(sides->text(), QStringLiteral("8"));
    QCOMPARE(f.roller().variables().dieSides, qint16(8));
}

void TestSingleRoller::modifierReading_data()
{
    QTest::addColumn<QString>("typed"); // pasted over the box's whole text
    QTest::addColumn<QString>("total"); // shown after a roll of 10 first
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("modifier");
    // After a roll of 10, the total is 10 plus the sign times the modifier. "--2" holds − and −2,
    // so it adds 2 for 12, while " -4" holds + and −4 for 6. A lone "-" holds 0, and fractions
    // round half to even, 2.5 to 2 and 3.5 to 4.
    QTest::newRow("+2") << "+2" << "12" << "+" << 2;
    QTest::newRow("-1") << "-1" << "9" << "-" << 1;
    QTest::newRow("3 unsigned") << "3" << "13" << "+" << 3;
    QTest::newRow("--2 adds 2") << "--2" << "12" << "-" << -2;
    QTest::newRow("blank then -4") << " -4" << "6" << "+" << -4;
    QTest::newRow("sign alone") << "-" << "10" << "-" << 0;
    QTest::newRow("2.5 reads 2") << "2.5" << "12" << "+" << 2;
    QTest::newRow("3.5 reads 4") << "3.5" << "14" << "+" << 4;
    QTest::newRow("+2.5 reads +2") << "+2.5" << "12" << "+" << 2;
}

void TestSingleRoller::modifierReading()
{
    QFETCH(QString, typed);
    QFETCH(QString, total);
    QFETCH(QString, sign);
    QFETCH(int, modifier);
    AppFixture f;
    // Two d6 dice without re-rolls: 4 + 6 = 10.
    f.roll(6, {4, 6});
    QCOMPARE(f.total(), QStringLiteral("10"));
    f.paste(f.box("txtBonus"), typed);
    QCOMPARE(f.total(), total);
    QCOMPARE(f.roller().variables().pendingSign, sign == u"+" ? Sign::Plus : Sign::Minus);
    QCOMPARE(f.roller().variables().pendingModifier, qint16(modifier));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

// Typing over "+2" one character at a time updates the total at each key. "-" alone takes the +2
// out, giving 10 − 2 = 8, and "-2" then makes 8 − 2 = 6.
void TestSingleRoller::modifierTypedSignByCharacter()
{
    AppFixture f;
    f.retype(f.box("txtBonus"), QStringLiteral("+2"));
    f.roll(6, {4, 4});
    QCOMPARE(f.total(), QStringLiteral("10"));
    QLineEdit *bonus = f.box("txtBonus");
    f.focus(bonus);
    bonus->selectAll();
    QTest::keyClick(bonus, Qt::Key_Minus);
    QCOMPARE(f.total(), QStringLiteral("8"));
    QTest::keyClick(bonus, Qt::Key_2);
    QCOMPARE(f.total(), QStringLiteral("6"));
    // Emptying keeps the sign and takes the modifier out.
    bonus->selectAll();
    QTest::keyClick(bonus, Qt::Key_Delete);
    QCOMPARE(f.total(), QStringLiteral("8"));
    QCOMPARE(f.roller().variables().pendingSign, Sign::Minus);
}

void TestSingleRoller::modifierRePrompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("total"); // after a roll of 10 and the modifier
    QTest::addColumn<QString>("prompt"); // empty: "Your bonus must be numeric"
    // After a roll of 10, each rejected text asks again with itself as the default. An accepted
    // answer replaces it and is counted, as 10 + 4 = 14, while Cancel empties the box and counts
    // nothing. Past 16 bits, the range prompt is used instead.
    QTest::newRow("abc, answer 4") << "abc" << QStringList{"4"} << QStringList{"abc"} << "4" << "14" << QString();
    QTest::newRow("abc, answer -2") << "abc" << QStringList{"-2"} << QStringList{"abc"} << "-2" << "8" << QString();
    QTest::newRow("abc, Cancel empties") << "abc" << QStringList{""} << QStringList{"abc"} << "" << "10" << QString();
    QTest::newRow("+x, answer 5") << "+x" << QStringList{"5"} << QStringList{"+x"} << "5" << "15" << QString();
    QTest::newRow("+x, answer -7") << "+x" << QStringList{"-7"} << QStringList{"+x"} << "-7" << "3" << QString();
    QTest::newRow("a bad answer asks again with itself")
        << "q" << QStringList{"zz", "1"} << QStringList{"q", "zz"} << "1" << "11" << QString();
    QTest::newRow("unchanged default asks again")
        << "q" << QStringList{"q", "2"} << QStringList{"q", "q"} << "2" << "12" << QString();
    const QString range = QStringLiteral("Please enter a number from -32768 to 32767.");
    QTest::newRow("beyond 16 bits") << "+40000" << QStringList{"+4"} << QStringList{"+40000"} << "+4" << "14"
                                    << range;
    QTest::newRow("beyond 16 bits, unsigned") << "40000" << QStringList{"-4"} << QStringList{"40000"} << "-4"
                                              << "6" << range;
    QTest::newRow("beyond 16 bits after a double sign")
        << "--32769" << QStringList{"2"} << QStringList{"--32769"} << "2" << "12" << range;
    // A lone sign is accepted as an answer and counts as 0.
    QTest::newRow("a lone minus as the answer") << "abc" << QStringList{"-"} << QStringList{"abc"} << "-" << "10" << QString();
    QTest::newRow("a lone plus as the answer") << "+x" << QStringList{"+"} << QStringList{"+x"} << "+" << "10" << QString();
}

void TestSingleRoller::modifierRePrompt()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, defaults);
    QFETCH(QString, final);
    QFETCH(QString, total);
    QFETCH(QString, prompt);
    AppFixture f;
    f.roll(6, {5, 5});
    QLineEdit *bonus = f.box("txtBonus");
    // Answers are queued before the paste, since the prompts open while it runs.
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.paste(bonus, typed);
    QStringList asked;
    // An empty prompt column stands for the numeric prompt, so most rows leave it empty.
    for (const QString &d : defaults)
        asked << QStringLiteral("input:") + (prompt.isEmpty() ? QStringLiteral("Your bonus must be numeric") : prompt)
                + u'|' + d;
    QCOMPARE(f.asked(), asked);
    QCOMPARE(bonus->text(), final);
    QCOMPARE(f.total(), total);
    // The modifier is counted once on the next roll as well.
    f.fakes.random.queueFaces(6, {1, 1});
    f.click(f.w("cmdRoll"));
    // The next roll's 1 + 1 = 2 is the only thing added.
    QCOMPARE(f.total(), QString::number(total.toInt() + 2));
}

void TestSingleRoller::rangesTakeWhatTheirPromptsName_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");   // then the box is left with Tab
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("kept");     // the box's text at the end
    QTest::addColumn<int>("value");        // the count, sides, signed modifier or target read from it
    const QString count = QStringLiteral("input:Please enter a number from 1 to 32767.|");
    const QString sides = QStringLiteral("input:Please enter a number from 2 to 32767.|");
    const QString bonus = QStringLiteral("input:Please enter a number from -32768 to 32767.|");
    // A target of 32767 is kept, but it is answered by a message about the 6 sides on a die rather
    // than by a prompt.
    const QString fail = QStringLiteral("message:You can't possibly succede.\rYou only have 6 sides on a die.");
    // Builds one row from plain literals, so each row fits on one line.
    const auto row = [](const char *name, const char *box, const char *pasted, const QStringList &answers,
                        const QStringList &asked, const char *kept, int value) {
        QTest::newRow(name) << box << pasted << answers << asked << kept << value;
    };
    row("count 1, the lowest", "txtDiceNum", "1", {}, {}, "1", 1);
    row("count 32767, the highest", "txtDiceNum", "32767", {}, {}, "32767", 32767);
    // A count of 0 gets the number prompt rather than the range prompt, as in the change check.
    row("count 0, one below", "txtDiceNum", "0", {"1"}, {"input:This value must be a number.|0"}, "1", 1);
    row("count 32768, one above", "txtDiceNum", "32768", {"5"}, {count + "32768"}, "5", 5);
    row("sides 2, the lowest", "txtDiceSides", "2", {}, {}, "2", 2);
    row("sides 32767, the highest", "txtDiceSides", "32767", {}, {}, "32767", 32767);
    row("sides 1, one below", "txtDiceSides", "1", {"2"}, {"input:A die must have at least 2 sides.|1"}, "2", 2);
    row("sides 32768, one above", "txtDiceSides", "32768", {"9"}, {sides + "32768"}, "9", 9);
    row("modifier -32768, the lowest", "txtBonus", "-32768", {}, {}, "-32768", -32768);
    row("modifier 32767, the highest", "txtBonus", "32767", {}, {}, "32767", 32767);
    row("modifier -32769, one below", "txtBonus", "-32769", {"-32768"}, {bonus + "-32769"}, "-32768", -32768);
    row("modifier 32768, one above", "txtBonus", "32768", {"32767"}, {bonus + "32768"}, "32767", 32767);
    row("target 2, the lowest", "txtTargetNum", "2", {}, {}, "2", 2);
    row("target 32767, the highest", "txtTargetNum", "32767", {}, {fail}, "32767", 32767);
    row("target 1, one below", "txtTargetNum", "1", {"2"}, {"input:Target numbers must be 2 or greater.|1"}, "2", 2);
    // A target past 16 bits gets the same range wording as the sides box, 2 to 32767.
    row("target 32768, one above", "txtTargetNum", "32768", {"3"}, {sides + "32768"}, "3", 3);
}

// Each box takes the lowest and the highest value its range prompt names,
// and asks again one past either. A modifier is counted in the total at once.
void TestSingleRoller::rangesTakeWhatTheirPromptsName()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, kept);
    QFETCH(int, value);
    AppFixture f;
    f.main->resize(800, 600);
    // A roll of 10 comes first, so a modifier's effect shows in the total.
    f.roll(6, {4, 6});
    // The sides box is enabled by choosing Other, and the target box by ticking the success box.
    if (box == u"txtDiceSides")
        f.click(f.w("optOther"));
    if (box == u"txtTargetNum")
        f.click(f.w("chkSuccess"));
    QLineEdit *b = f.box(qPrintable(box));
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.paste(b, pasted);
    f.press(b, Qt::Key_Tab);
    QCOMPARE(f.asked(), asked);
    QCOMPARE(b->text(), kept);
    const RollerVariables &v = f.roller().variables();
    if (box == u"txtDiceNum")
        QCOMPARE(v.diceToRoll, qint16(value));
    if (box == u"txtDiceSides")
        QCOMPARE(v.dieSides, qint16(value));
    if (box == u"txtTargetNum")
        QCOMPARE(f.main->successWindow()->target(), std::optional<qint16>(value));
    if (box != u"txtBonus")
        return;
    // The modifier read back is signed by the pending sign, for example −32768 for "-32768".
    QCOMPARE(v.pendingSign == Sign::Minus ? -v.pendingModifier : v.pendingModifier, value);
    // The total shows it at once: 10 + 32767 = 32777 on the highest row.
    QCOMPARE(f.total(), QString::number(10 + value));
    // The next roll counts it once more, on the same total.
    f.fakes.random.queueFaces(6, {1, 2});
    f.click(f.w("cmdRoll"));
    // The next roll of 1 + 2 adds 3, and the modifier is not counted again.
    QCOMPARE(f.total(), QString::number(10 + value + 3));
}

// Focus on the count or the modifier box selects its whole text, also when the focus comes back by
// Shift+Tab.
void TestSingleRoller::focusSelectsWholeText()
{
    AppFixture f;
    QLineEdit *bonus = f.box("txtBonus");
    f.retype(bonus, QStringLiteral("+12"));
    f.focus(f.box("txtDiceNum"));
    QCOMPARE(f.box("txtDiceNum")->selectedText(), QStringLiteral("1"));
    f.focus(bonus);
    QCOMPARE(bonus->selectedText(), QStringLiteral("+12"));
    f.press(bonus, Qt::Key_Tab); // into the reroll box, then back with Shift+Tab
    f.press(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), bonus);
    QCOMPARE(bonus->selectedText(), QStringLiteral("+12"));
}

void TestSingleRoller::labelsFocusTheirBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("accessKey");
    QTest::addColumn<QString>("box");
    QTest::newRow("click on the count label") << "Label2" << 0 << "txtDiceNum";
    QTest::newRow("click on the modifier label") << "Label1" << 0 << "txtBonus";
    QTest::newRow("Alt+N") << "" << int(Qt::Key_N) << "txtDiceNum";
    QTest::newRow("Alt+M") << "" << int(Qt::Key_M) << "txtBonus";
}

void TestSingleRoller::labelsFocusTheirBoxes()
{
    QFETCH(QString, label);
    QFETCH(int, accessKey);
    QFETCH(QString, box);
    AppFixture f;
    // The focus starts in the results list, so the move to the box can be seen.
    f.focus(f.w("lstResults"));
    if (accessKey)
        f.shortcut(Qt::Key(accessKey), Qt::AltModifier);
    else
        f.click(f.w(label.toLatin1().constData()));
    QLineEdit *target = f.box(box.toLatin1().constData());
    QCOMPARE(QApplication::focusWidget(), target);
    // The box's whole text is selected on arrival.
    QCOMPARE(target->selectedText(), target->text());
}

void TestSingleRoller::exitAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("ends");
    QTest::newRow("Yes ends") << int(Answer::Yes) << 1;
    QTest::newRow("No changes nothing") << int(Answer::No) << 0;
}

// The answer is queued before Exit is clicked. Yes ends the program through the fake ender and No
// leaves it running; either way, one Yes/No question with an empty title is asked and the total is
// untouched.
void TestSingleRoller::exitAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, ends);
    AppFixture f;
    f.fakes.random.queueFaces(6, {2});
    f.click(f.w("cmdRoll"));
    f.fakes.dialogs.answer(Answer(answer));
    f.click(f.w("cmdExit"));
    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
    const Asked &a = f.fakes.dialogs.asked[0];
    QCOMPARE(a.text, QStringLiteral("Are you sure you wish to quit?"));
    QCOMPARE(a.buttons, Buttons::YesNo);
    QCOMPARE(a.title, QString());
    QCOMPARE(f.fakes.ender.ends, ends);
    QCOMPARE(f.total(), QStringLiteral("2"));
}

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TestSingleRoller)
#include "tst_singleroller.moc"
