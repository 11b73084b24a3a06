// What a screen reader gets from the program beyond the names of its
// controls: a roll's result announced without the focus moving, spaced so
// that a held key is heard as its latest result; a box's text as one run;
// labels that say only what they show; and an access key that keeps the
// focus where it sent it when the screen reader hands the Alt key back late.
// An announcement is read as a screen reader reads it, as the name of the
// roller's notification; the bus test and the Orca test see it arrive.

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "ui/accessibility.h"
#include "tests/support/appfixture.h"

namespace {

struct Fixture : AppFixture {
    // As Qt's bridge says when a screen reader starts listening.
    Fixture() { QAccessible::setActive(true); }
    QAccessibleInterface *notification() const
    {
        return QAccessible::queryAccessibleInterface(main->rollerWindow()->findChild<Announcer *>());
    }
    // What the roller said last.
    QString heard() const { return notification()->text(QAccessible::Name); }
    void multiples()
    {
        main->resize(900, 700);
        shortcut(Qt::Key_F6);
    }
    void fireGap() { fakes.timers.of(main->rollerWindow(), QStringLiteral("announceTimer"))->fire(); }
    bool gapRunning() const
    {
        return fakes.timers.of(main->rollerWindow(), QStringLiteral("announceTimer"))->isActive();
    }
    // One six-sided die to roll: the single-size roller's count is 1 at the start.
    void oneDie(bool multiple)
    {
        if (!multiple)
            return;
        click(w("chkDieSide_6"));
        paste(box("txtDiceNum_6"), QStringLiteral("1"));
    }
    QString name(const char *control) const
    {
        return QAccessible::queryAccessibleInterface(w(control))->text(QAccessible::Name);
    }
};

enum class Way { F2, AltR, Enter, Click };

} // namespace

Q_DECLARE_METATYPE(Way)

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyWayToRollIsHeard_data();
    void everyWayToRollIsHeard();
    void summaryFollowsTotal_data();
    void summaryFollowsTotal();
    void heldKeyIsHeardAsItsLatestRoll();
    void notificationIsNoPartOfTheWindow();
    void manyDiceAreHeardAsTheirTotal();
    void nothingIsSentWithoutAScreenReader();
    void boxReadsItsTextAsOneRun();
    void emptyFiguresInAFrameHaveNoName();
    void boxesAreLabelledByTheirOwnLabels();
    void lateAltKeepsTheAccessKeysFocus();
};

void TestAccessibility::everyWayToRollIsHeard_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<Way>("way");
    for (bool multiple : {false, true}) {
        const char *roller = multiple ? "several sizes" : "one size";
        QTest::addRow("%s, F2", roller) << multiple << Way::F2;
        QTest::addRow("%s, Alt+R", roller) << multiple << Way::AltR;
        QTest::addRow("%s, Enter in a box", roller) << multiple << Way::Enter;
        QTest::addRow("%s, a click on Roll Dice", roller) << multiple << Way::Click;
    }
}

// The focus stays where the player left it, and the total is heard at once.
void TestAccessibility::everyWayToRollIsHeard()
{
    QFETCH(bool, multiple);
    QFETCH(Way, way);
    Fixture f;
    if (multiple)
        f.multiples();
    f.oneDie(multiple);
    QLineEdit *modifier = f.box("txtBonus");
    f.retype(modifier, QStringLiteral("-2"));
    f.fakes.random.queueFaces(6, {5});
    QCOMPARE(f.heard(), QString());
    switch (way) {
    case Way::F2:
        f.shortcut(Qt::Key_F2);
        break;
    case Way::AltR:
        f.shortcut(Qt::Key_R, Qt::AltModifier);
        break;
    case Way::Enter:
        f.press(modifier, Qt::Key_Return);
        break;
    case Way::Click:
        f.click(f.w("cmdRoll"));
        break;
    }
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 3"));
    QWidget *focusAfter = way == Way::Click || way == Way::AltR ? f.w("cmdRoll") : modifier;
    QCOMPARE(QApplication::focusWidget(), focusAfter);
}

void TestAccessibility::summaryFollowsTotal_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("heard");
    for (bool multiple : {false, true}) {
        const char *roller = multiple ? "several sizes" : "one size";
        QTest::addRow("%s, a success", roller)
            << multiple << 6 << "Total of rolls: 6\nYou had 1 success out of 1 roll.\nYour success ratio is 100.00%";
        // The ratio line is hidden: it is not heard either.
        QTest::addRow("%s, a failure", roller) << multiple << 1 << "Total of rolls: 1\nYou had no successes this time.";
    }
}

void TestAccessibility::summaryFollowsTotal()
{
    QFETCH(bool, multiple);
    QFETCH(int, face);
    QFETCH(QString, heard);
    Fixture f;
    if (multiple)
        f.multiples();
    f.oneDie(multiple);
    f.click(f.w("chkSuccess"));
    f.fakes.random.queueFaces(6, {face});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.heard(), heard);
}

// A held F2: the first roll is heard at once, the rolls that follow within
// the gap only as the latest of them, once the gap is over.
void TestAccessibility::heldKeyIsHeardAsItsLatestRoll()
{
    Fixture f;
    f.fakes.random.queueFaces(6, {1, 2, 3, 4});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 1"));
    QVERIFY(f.gapRunning());
    f.shortcut(Qt::Key_F2);
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.total(), QStringLiteral("6"));
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 1"));
    f.fireGap();
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 6"));
    // Nothing is pending: the gap ends without a word and the next roll is
    // heard at once.
    f.fireGap();
    QVERIFY(!f.gapRunning());
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 10"));
}

// Spoken as it shows; a player walking the window meets only what it shows.
void TestAccessibility::notificationIsNoPartOfTheWindow()
{
    Fixture f;
    f.fakes.random.queueFaces(6, {2});
    f.shortcut(Qt::Key_F2);
    QAccessibleInterface *n = f.notification();
    QCOMPARE(n->role(), QAccessible::Notification);
    QAccessibleInterface *window = n->parent();
    QCOMPARE(window->object(), f.main->rollerWindow());
    QCOMPARE(window->indexOfChild(n), -1);
    for (int i = 0; i < window->childCount(); ++i)
        QVERIFY(window->child(i)->role() != QAccessible::Notification);
}

void TestAccessibility::manyDiceAreHeardAsTheirTotal()
{
    Fixture f;
    f.retype(f.box("txtDiceNum"), QStringLiteral("32767"));
    f.fakes.random.fallback = [] { return ReplayRandom::face(1, 6); };
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.lines("lstResults").size(), 32767);
    QCOMPARE(f.heard(), QStringLiteral("Total of rolls: 32767"));
}

void TestAccessibility::nothingIsSentWithoutAScreenReader()
{
    Fixture f;
    QAccessible::setActive(false);
    f.fakes.random.queueFaces(6, {4});
    f.shortcut(Qt::Key_F2);
    QAccessible::setActive(true);
    QCOMPARE(f.total(), QStringLiteral("4"));
    QCOMPARE(f.heard(), QString());
    QVERIFY(!f.gapRunning());
}

// Orca speaks a text by its runs of attributes: a run that covers nothing
// left every box silent.
void TestAccessibility::boxReadsItsTextAsOneRun()
{
    Fixture f;
    f.retype(f.box("txtDiceNum"), QStringLiteral("123"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.box("txtDiceNum"));
    QAccessibleTextInterface *text = a->textInterface();
    QVERIFY(text);
    QCOMPARE(a->text(QAccessible::Value), QStringLiteral("123"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("123"));
    for (int offset : {0, 2}) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
    f.box("txtDiceNum")->setSelection(1, 2);
    int start = -1, end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    const QRect second = text->characterRect(1);
    QVERIFY(second.isValid());
    QCOMPARE(text->offsetAtPoint(second.center()), 1);
    QVERIFY(a->state().editable);
}

void TestAccessibility::emptyFiguresInAFrameHaveNoName()
{
    Fixture f;
    f.click(f.w("chkSuccess"));
    QCOMPARE(f.name("txtSuccess"), QString());
    QCOMPARE(f.name("lblRatio"), QString());
    f.fakes.random.queueFaces(6, {6});
    f.shortcut(Qt::Key_F2);
    QCOMPARE(f.name("txtSuccess"), QStringLiteral("You had 1 success out of 1 roll."));
    QCOMPARE(f.name("lblRatio"), QStringLiteral("Your success ratio is 100.00%"));
    // A caption in a frame still reads as itself.
    QCOMPARE(f.name("lblTargetNum"), QStringLiteral("Target Number:"));
}

void TestAccessibility::boxesAreLabelledByTheirOwnLabels()
{
    Fixture f;
    f.click(f.w("chkSuccess"));
    const auto labels = [&f](const char *control) {
        QStringList out;
        const auto relations = QAccessible::queryAccessibleInterface(f.w(control))->relations(QAccessible::Label);
        for (const auto &r : relations)
            out << r.first->text(QAccessible::Name);
        return out;
    };
    QCOMPARE(labels("txtTargetNum"), QStringList{QStringLiteral("Target Number:")});
    QCOMPARE(labels("txtDiceNum"), QStringList{QStringLiteral("Number of dice to roll:")});
    // A figure with no caption of its own is told by its frame.
    QCOMPARE(labels("txtSuccess"), QStringList{QStringLiteral("Success Test")});
}

// Qt's bridge hands every key to the screen reader first and posts it to
// the window again once answered. Answered late, the Alt of Alt+P comes
// back after the access key has ticked the box and put the focus into the
// target box; its release must not then take the focus to the menu bar.
void TestAccessibility::lateAltKeepsTheAccessKeysFocus()
{
    Fixture f;
    f.focus(f.box("txtDiceNum"));
    QWindow *window = f.main->windowHandle();
    f.shortcut(Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), f.box("txtTargetNum"));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    f.settle();
    QCOMPARE(QApplication::focusWidget(), f.box("txtTargetNum"));
    QCOMPARE(f.main->menuBar()->activeAction(), nullptr);
    // Alt pressed and released alone still goes to the menu bar.
    f.shortcut(Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), f.main->menuBar());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
