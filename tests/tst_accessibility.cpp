// What a screen reader gets from the program beyond the names of its
// controls: a box's text as one run, labels that say only what they show,
// boxes labelled by their own labels, and an access key that keeps the focus
// where it sent it when the screen reader hands the Alt key back late.

#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "tests/support/appfixture.h"

namespace {

struct Fixture : AppFixture {
    QString name(const char *control) const
    {
        return QAccessible::queryAccessibleInterface(w(control))->text(QAccessible::Name);
    }
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boxReadsItsTextAsOneRun();
    void emptyFiguresInAFrameHaveNoName();
    void boxesAreLabelledByTheirOwnLabels();
    void lateAltKeepsTheAccessKeysFocus();
};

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
    QCOMPARE(QPair(start, end), QPair(1, 3));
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
