// The single-size roller driven through its widgets: sizes, rolls, re-rolls,
// the running total and modifier, the entry boxes' checks and re-prompts,
// Clear Results, Reset Form and Exit.

#include <QScrollBar>
#include <QtTest>

#include "appfixture.h"
#include "module1.h"

class TestSingleRoller : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAsLoaded();
    void rollsOneSixSidedDieByDefault_data();
    void rollsOneSixSidedDieByDefault();
    void rerollsSixes_data();
    void rerollsSixes();
    void fixedSizesSetRerollBox();
    void disabledRerollBoxStillRerolls();
    void otherSizeNeedsSides();
    void resetAfterOtherRestoresLoadState();
    void runningTotalCountsModifierOnce();
    void clearResultsKeepsModifier();
    void rollOfNoDiceShowsModifier();
    void emptyCountRollsNothing();
    void hugeRollShowsExactTotal();
    void scrollBarDoesNothing();
    void countChangeCheck_data();
    void countChangeCheck();
    void countRePromptNests();
    void countLeaveCheck_data();
    void countLeaveCheck();
    void emptyCountLeaveKeepsFocus();
    void enterDoesNotRunLeaveCheck();
    void sidesChecks();
    void sidesLetterPrompts();
    void modifierReading_data();
    void modifierReading();
    void modifierTypedSignByCharacter();
    void modifierRePrompt_data();
    void modifierRePrompt();
    void focusSelectsWholeText();
    void labelsFocusTheirBoxes_data();
    void labelsFocusTheirBoxes();
    void exitAsksFirst_data();
    void exitAsksFirst();
};

void TestSingleRoller::startsAsLoaded()
{
    AppFixture f;
    SingleRoller &r = f.roller();
    QCOMPARE(r.objectName(), QStringLiteral("frmCubeteer"));
    QCOMPARE(r.subWindow()->windowTitle(), QStringLiteral("One Dice Side per Roll"));
    QCOMPARE(r.left(), 0.0f);
    QCOMPARE(r.top(), 0.0f);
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
    QCOMPARE(r.variables().DieSides, qint16(6));
    QCOMPARE(f.main->state().CurrentSides, qint16(6));
    // Captions, access keys and tool tips as designed.
    QCOMPARE(f.w<QPushButton>("cmdRoll")->text(), QStringLiteral("&Roll Dice"));
    QCOMPARE(f.w<QPushButton>("cmdClrRes")->text(), QStringLiteral("&Clear Results"));
    QCOMPARE(f.w<QPushButton>("cmdClear")->text(), QStringLiteral("R&eset Form"));
    QCOMPARE(f.w<QPushButton>("cmdExit")->text(), QStringLiteral("E&xit"));
    QCOMPARE(f.w<QCheckBox>("chkSixes")->toolTip(), QStringLiteral("If you wish to re-roll sixes, click here"));
    QCOMPARE(f.box("txtDiceNum")->toolTip(), QStringLiteral("Enter the number of dice you wish to roll"));
    QCOMPARE(f.w<QLabel>("Label2")->buddy(), f.box("txtDiceNum"));
    QCOMPARE(f.w<QLabel>("Label1")->buddy(), f.box("txtBonus"));
    // Every control fits inside the client area.
    for (QWidget *c : r.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(r.rect().contains(c->geometry()), qPrintable(c->objectName()));
}

void TestSingleRoller::rollsOneSixSidedDieByDefault_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Roll Dice button") << "button";
    QTest::newRow("Enter in the count box") << "enter";
    QTest::newRow("F2 from the count box") << "f2";
    QTest::newRow("Alt+R access key") << "alt";
}

void TestSingleRoller::rollsOneSixSidedDieByDefault()
{
    QFETCH(QString, how);
    AppFixture f;
    f.fakes.random.queueFaces(6, {4});
    if (how == u"button") {
        f.click(f.w("cmdRoll"));
    } else {
        f.focus(f.box("txtDiceNum"));
        if (how == u"enter")
            f.press(f.box("txtDiceNum"), Qt::Key_Return);
        else if (how == u"f2")
            f.shortcut(Qt::Key_F2);
        else
            f.shortcut(Qt::Key_R, Qt::AltModifier);
    }
    QTRY_COMPARE(f.lines("lstResults"), QStringList{"4"}); // an access key clicks after a moment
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
    QVERIFY(f.main->state().RerollSixes);
    for (int v : faces)
        f.fakes.random.queueFaces(6, {v});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{listed});
    QCOMPARE(f.total(), listed);
    QCOMPARE(f.fakes.random.reseeds, 1); // re-rolls are not reseeded
    QCOMPARE(f.fakes.random.left(), 0);
}

void TestSingleRoller::fixedSizesSetRerollBox()
{
    AppFixture f;
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(sixes);
    QVERIFY(sixes->isChecked());
    f.click(f.w("opt8"));
    QVERIFY(!sixes->isEnabled());
    QVERIFY(!sixes->isChecked());
    QVERIFY(!f.main->state().RerollSixes);
    QCOMPARE(f.main->state().CurrentSides, qint16(8));
    f.fakes.random.queueFaces(8, {8});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{"8"});
    f.click(f.w("opt6"));
    QVERIFY(sixes->isEnabled());
    QVERIFY(!sixes->isChecked());
    f.click(f.w("opt100"));
    QCOMPARE(f.roller().variables().DieSides, qint16(100));
}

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

void TestSingleRoller::otherSizeNeedsSides()
{
    AppFixture f;
    f.click(f.w("optOther"));
    QVERIFY(f.box("txtDiceSides")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), f.box("txtDiceSides"));
    QVERIFY(!f.w<QCheckBox>("chkSixes")->isEnabled());
    QCOMPARE(f.main->state().CurrentSides, qint16(6)); // follows the sides box, not the option
    f.press(f.box("txtDiceSides"), Qt::Key_Return);
    QCOMPARE(f.asked(), QStringList{"message:Please select or enter the number of sides on the dice to be rolled."});
    QVERIFY(f.lines("lstResults").isEmpty());
    f.activate();
    QTest::keyClicks(f.box("txtDiceSides"), QStringLiteral("12"));
    QCOMPARE(f.main->state().CurrentSides, qint16(12));
    f.fakes.random.queueFaces(12, {11});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.lines("lstResults"), QStringList{"11"});
}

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
    QCOMPARE(f.main->state().CurrentSides, qint16(6));
    QCOMPARE(QApplication::focusWidget(), f.w("cmdRoll"));
    f.fakes.random.queueFaces(6, {2});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.lines("lstResults"), QStringList{"2"});
    QCOMPARE(f.total(), QStringLiteral("2"));
}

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

void TestSingleRoller::rollOfNoDiceShowsModifier()
{
    AppFixture f;
    f.retype(f.box("txtBonus"), QStringLiteral("-2"));
    f.paste(f.box("txtDiceNum"), QStringLiteral("0.4"));
    QCOMPARE(f.roller().variables().DiceToRoll, qint16(0));
    f.press(f.box("txtDiceNum"), Qt::Key_Return); // Enter runs no leave check
    QVERIFY(f.lines("lstResults").isEmpty());
    QCOMPARE(f.total(), QStringLiteral("-2"));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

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
    QCOMPARE(f.roller().variables().DiceTotal, 1);
}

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

void TestSingleRoller::scrollBarDoesNothing()
{
    AppFixture f;
    auto *bar = f.w<QScrollBar>("VScroll1");
    f.click(bar);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 2));
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    QCOMPARE(f.box("txtDiceNum")->text(), QStringLiteral("1"));
    QCOMPARE(f.roller().variables().DiceToRoll, qint16(0));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

void TestSingleRoller::countChangeCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("prompts");
    QTest::addColumn<int>("diceToRoll"); // after typing (and answering 7 if prompted)
    QTest::newRow("0 alone") << "0" << true << 7;
    QTest::newRow("minus sign first") << "-3" << true << 7;
    QTest::newRow("blank before 5") << " 5" << true << 7;
    QTest::newRow("letter") << "x" << true << 7;
    QTest::newRow("beyond 16 bits") << "40000" << true << 7;
    QTest::newRow("05") << "05" << false << 5;
    QTest::newRow("0.7") << "0.7" << false << 1;
    QTest::newRow("0.5 half to even") << "0.5" << false << 0;
    QTest::newRow("1.5 half to even") << "1.5" << false << 2;
    QTest::newRow("2.5 half to even") << "2.5" << false << 2;
    QTest::newRow("32767") << "32767" << false << 32767;
}

void TestSingleRoller::countChangeCheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, prompts);
    QFETCH(int, diceToRoll);
    AppFixture f;
    if (prompts)
        f.fakes.dialogs.answerInput(QStringLiteral("7"));
    f.paste(f.box("txtDiceNum"), typed);
    if (prompts) {
        QCOMPARE(f.fakes.dialogs.asked.size(), 1);
        QCOMPARE(f.fakes.dialogs.asked[0].text, QStringLiteral("This value must be a number."));
        QCOMPARE(f.fakes.dialogs.asked[0].defaultText, typed);
        QCOMPARE(f.fakes.dialogs.asked[0].title, QString());
    } else {
        QVERIFY(f.fakes.dialogs.asked.isEmpty());
    }
    QCOMPARE(f.roller().variables().DiceToRoll, qint16(diceToRoll));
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
    QTest::keyClicks(count, QStringLiteral("a"));
    QCOMPARE(f.asked(), (QStringList{"input:This value must be a number.|a",
                                     "input:This value must be a number.|x",
                                     "input:This value must be a number.|",
                                     "input:This value must be a number.|0"}));
    QCOMPARE(count->text(), QStringLiteral("4"));
    QCOMPARE(f.roller().variables().DiceToRoll, qint16(4));
    QCOMPARE(f.fakes.dialogs.pending(), 0);
}

void TestSingleRoller::countLeaveCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("writtenBack");
    const QString p = QStringLiteral("input:You must roll at least one die.|");
    QTest::newRow("05 becomes 5") << "05" << QStringList{} << QStringList{} << "5";
    QTest::newRow("2.6 becomes 3") << "2.6" << QStringList{} << QStringList{} << "3";
    QTest::newRow("0.5 asks with 0") << "0.5" << QStringList{"3"} << QStringList{p + "0"} << "3";
    QTest::newRow("unusable answers keep the held default")
        << "0.4" << QStringList{"", "abc", "40000", "-1", "2"}
        << QStringList{p + "0", p + "0", p + "0", p + "0", p + "-1"} << "2";
}

void TestSingleRoller::countLeaveCheck()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, writtenBack);
    AppFixture f;
    f.paste(f.box("txtDiceNum"), typed);
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.press(f.box("txtDiceNum"), Qt::Key_Tab);
    QCOMPARE(f.asked(), asked);
    QCOMPARE(f.box("txtDiceNum")->text(), writtenBack);
    QCOMPARE(f.roller().variables().DiceToRoll, text::toInt16(writtenBack).value());
}

void TestSingleRoller::emptyCountLeaveKeepsFocus()
{
    AppFixture f;
    QLineEdit *count = f.box("txtDiceNum");
    const qint16 before = f.roller().variables().DiceToRoll;
    f.retype(count, QString());
    QWidget *focusAtMessage = nullptr;
    f.fakes.dialogs.onAsk = [&](const Asked &) { focusAtMessage = QApplication::focusWidget(); };
    f.click(f.w("txtBonus"));
    QCOMPARE(f.asked(), QStringList{"message:Please choose a number of dice to roll."});
    QCOMPARE(focusAtMessage, count); // the focus is back before the message
    QCOMPARE(QApplication::focusWidget(), count);
    QVERIFY(count->text().isEmpty());
    QCOMPARE(f.roller().variables().DiceToRoll, before);
}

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

void TestSingleRoller::sidesChecks()
{
    AppFixture f;
    QLineEdit *sides = f.box("txtDiceSides");
    auto *sixes = f.w<QCheckBox>("chkSixes");
    f.click(f.w("optOther"));
    QTest::keyClicks(sides, QStringLiteral("1"));
    QCOMPARE(f.roller().variables().DieSides, qint16(1));
    QCOMPARE(f.main->state().CurrentSides, qint16(1));
    QVERIFY(!sixes->isEnabled());
    f.fakes.dialogs.answerInput(QStringLiteral("6"));
    f.press(sides, Qt::Key_Tab);
    QCOMPARE(f.asked(), QStringList{"input:A die must have at least 2 sides.|1"});
    QCOMPARE(sides->text(), QStringLiteral("6"));
    QCOMPARE(f.roller().variables().DieSides, qint16(6));
    QCOMPARE(f.main->state().CurrentSides, qint16(6));
    QVERIFY(sixes->isEnabled());

    // 6.4 is six sides at once and is written back as 6 on leaving.
    f.retype(sides, QStringLiteral("6.4"));
    QVERIFY(sixes->isEnabled());
    QCOMPARE(f.roller().variables().DieSides, qint16(6));
    f.press(sides, Qt::Key_Tab);
    QCOMPARE(sides->text(), QStringLiteral("6"));

    // -5 and 0 pass the change check; emptying gives 0 sides.
    f.paste(sides, QStringLiteral("-5"));
    QCOMPARE(f.roller().variables().DieSides, qint16(-5));
    f.focus(sides);
    sides->clear();
    QCOMPARE(f.roller().variables().DieSides, qint16(0));
    QCOMPARE(f.main->state().CurrentSides, qint16(0));
    QVERIFY(!sixes->isEnabled());
    f.press(sides, Qt::Key_Tab); // leaving empty asks nothing
    QCOMPARE(f.fakes.dialogs.asked.size(), 1);
}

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
    QCOMPARE(f.roller().variables().DieSides, qint16(8));
}

void TestSingleRoller::modifierReading_data()
{
    QTest::addColumn<QString>("typed"); // pasted over the box's whole text
    QTest::addColumn<QString>("total"); // shown after a roll of 10 first
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("modifier");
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
    f.roll(6, {4, 6});
    QCOMPARE(f.total(), QStringLiteral("10"));
    f.paste(f.box("txtBonus"), typed);
    QCOMPARE(f.total(), total);
    QCOMPARE(f.roller().variables().PendingSign, sign);
    QCOMPARE(f.roller().variables().PendingModifier, qint16(modifier));
    QVERIFY(f.fakes.dialogs.asked.isEmpty());
}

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
    QCOMPARE(f.roller().variables().PendingSign, QStringLiteral("-"));
}

void TestSingleRoller::modifierRePrompt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("defaults");
    QTest::addColumn<QString>("final");
    QTest::addColumn<QString>("total"); // after a roll of 10 and the modifier
    QTest::newRow("abc, answer 4") << "abc" << QStringList{"4"} << QStringList{"abc"} << "4" << "14";
    QTest::newRow("abc, answer -2") << "abc" << QStringList{"-2"} << QStringList{"abc"} << "-2" << "8";
    QTest::newRow("abc, Cancel empties") << "abc" << QStringList{""} << QStringList{"abc"} << "" << "10";
    QTest::newRow("+x, answer 5") << "+x" << QStringList{"5"} << QStringList{"+x"} << "5" << "15";
    QTest::newRow("+x, answer -7") << "+x" << QStringList{"-7"} << QStringList{"+x"} << "-7" << "3";
    QTest::newRow("a bad answer asks again with itself")
        << "q" << QStringList{"zz", "1"} << QStringList{"q", "zz"} << "1" << "11";
    QTest::newRow("unchanged default asks again")
        << "q" << QStringList{"q", "2"} << QStringList{"q", "q"} << "2" << "12";
    QTest::newRow("beyond 16 bits") << "+40000" << QStringList{"+4"} << QStringList{"+40000"} << "+4" << "14";
}

void TestSingleRoller::modifierRePrompt()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, defaults);
    QFETCH(QString, final);
    QFETCH(QString, total);
    AppFixture f;
    f.roll(6, {5, 5});
    QLineEdit *bonus = f.box("txtBonus");
    for (const QString &a : answers)
        f.fakes.dialogs.answerInput(a);
    f.paste(bonus, typed);
    QStringList asked;
    for (const QString &d : defaults)
        asked << QStringLiteral("input:Your bonus must be numeric|") + d;
    QCOMPARE(f.asked(), asked);
    QCOMPARE(bonus->text(), final);
    QCOMPARE(f.total(), total);
    // The modifier is counted once on the next roll as well.
    f.fakes.random.queueFaces(6, {1, 1});
    f.click(f.w("cmdRoll"));
    QCOMPARE(f.total(), QString::number(total.toInt() + 2));
}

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
    f.focus(f.w("lstResults"));
    if (accessKey)
        f.shortcut(Qt::Key(accessKey), Qt::AltModifier);
    else
        f.click(f.w(label.toLatin1().constData()));
    QLineEdit *target = f.box(box.toLatin1().constData());
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->selectedText(), target->text());
}

void TestSingleRoller::exitAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("ends");
    QTest::newRow("Yes ends") << int(Answer::Yes) << 1;
    QTest::newRow("No changes nothing") << int(Answer::No) << 0;
}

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

QTEST_MAIN(TestSingleRoller)
#include "tst_singleroller.moc"
