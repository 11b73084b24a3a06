// The list box on its own: lines kept across storage blocks, the rows it
// shows, keys and clicks, Tab out of it, the newest lines scrolled into
// view, and what assistive technology sees of it.

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtTest>

#include "ui/listbox.h"

namespace {

// Builds lines holding from, from+1 up to from+count-1; numbers(1, 100) gives "1" to "100".
Lines numbers(int from, int count)
{
    Lines l;
    for (int i = 0; i < count; ++i)
        l.addNumber(from + i);
    return l;
}

// A window with a list of 100 lines (1 to 100) and a box after it.
struct Fixture {
    QWidget window;
    // Children of window, so they are deleted with it. In-class initialisers run before the
    // constructor body that lays them out.
    ListBox *list = new ListBox(&window);
    QLineEdit *after = new QLineEdit(&window);
    Fixture()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(after);
        window.resize(120, 300);
        list->append(numbers(1, 100));
        window.show();
        // qFatal because a constructor cannot use QVERIFY; it stops the whole run.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("window did not become active");
        // Focus is set once the window is active, so key clicks reach the list. processEvents lets
        // the focus change take effect.
        list->setFocus();
        QCoreApplication::processEvents();
    }
    int currentRow() const { return list->currentIndex().row(); }
    // The row drawn at the viewport's top-left corner, which is the first row in view.
    int topRow() const { return list->indexAt(QPoint(1, 1)).row(); }
};

} // namespace

class TestListBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void linesAcrossBlocks();
    void textsAcrossBlocks();
    void linesWrittenInPlace();
    void keysMoveWithin_data();
    void keysMoveWithin();
    void tabLeaves();
    void clickSelectsRow();
    void newLinesScrolledToTop();
    void clearEmptiesAndScrollsBack();
    void rowsFollowFontAndWidestLines();
    void rowsLookAsTheStyleDrawsThem();
    void seenAsListOfItems();
};

void TestListBox::linesAcrossBlocks()
{
    // Two lines ahead of tail shift it by two: row r of the first copy holds r-1, so row 65536
    // reads "65535". The second copy starts at row 70004 with "1".
    Lines tail = numbers(1, 70000);
    tail.addText(QStringLiteral("Total - 7"));
    // An empty text still counts as a line and reads back as an empty string, at 70003 and 140005.
    tail.addText(QString());
    Lines all;
    all.addText(QStringLiteral("** 70000 d6 **"));
    all.addNumber(32767);
    all.append(tail);
    all.append(tail);
    // 2 heading lines plus 2 × (70000 numbers + 2 texts) gives 140006.
    QCOMPARE(all.size(), 2 + 2 * 70002);
    const QList<QPair<qsizetype, QString>> expected{
        {0, "** 70000 d6 **"}, {1, "32767"},     {2, "1"},          {65535, "65534"}, {65536, "65535"},
        {70001, "70000"},      {70002, "Total - 7"}, {70003, ""},   {70004, "1"},     {140003, "70000"},
        {140004, "Total - 7"}, {140005, ""}};
    for (const auto &[row, text] : expected)
        QCOMPARE(all.at(row), text);
    // After a clear, the next line added goes at row 0 again.
    all.clear();
    QVERIFY(all.isEmpty());
    all.addNumber(4);
    QCOMPARE(all.at(0), QStringLiteral("4"));
}

// Text lines kept in blocks too: many of them, some of several bytes a
// character, each found whole where it was added, also after appending and
// after a clear.
void TestListBox::textsAcrossBlocks()
{
    Lines part;
    QStringList texts;
    for (int i = 0; i < 3000; ++i) {
        // Each text is unique by i and ends with i % 13 copies of é, so from 0 to 12 of them.
        texts << QStringLiteral("** %1 d%2 **").arg(i).arg(i % 97) + QString(i % 13, u'\u00e9');
        part.addText(texts.last());
        part.addNumber(i);
    }
    Lines all;
    all.addNumber(-1);
    all.append(part);
    all.append(part);
    QCOMPARE(all.size(), 1 + 2 * 6000);
    for (int copy = 0; copy < 2; ++copy) {
        for (int i = 0; i < 3000; ++i) {
            // Row of text i in copy c: 1 for the leading -1, plus 6000 per copy, plus 2 per pair.
            // For example, copy 1 with i = 2 is row 6005, and its number is at 6006.
            const qsizetype row = 1 + copy * 6000 + 2 * i;
            // One QFAIL that names both rows and their text reports the first pair that differs.
            if (all.at(row) != texts[i] || all.at(row + 1) != QString::number(i))
                QFAIL(qPrintable(QStringLiteral("rows %1 and %2: %3, %4").arg(row).arg(row + 1).arg(all.at(row), all.at(row + 1))));
        }
    }
    // After clear(1), the lines start again at row 0, and size counts only the two added after it.
    all.clear(1);
    all.addText(QStringLiteral("Total - 3"));
    all.addNumber(3);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0), QStringLiteral("Total - 3"));
    QCOMPARE(all.at(1), QStringLiteral("3"));
}

// Lines written straight into the list: there as written, the first of them
// in view; after Clear Results only what is written next.
void TestListBox::linesWrittenInPlace()
{
    Fixture f;
    bool wrote = false;
    // A writer given a count of 0 still runs but adds nothing, so the count stays 100.
    f.list->appendWritten(0, [&](Lines &) { wrote = true; });
    QVERIFY(wrote);
    QCOMPARE(f.list->count(), 100);

    // 70003 = 1 heading + 70000 numbers + 2 texts, which is exactly what this writer adds.
    f.list->appendWritten(70003, [](Lines &l) {
        l.addText(QStringLiteral("** 70000 d6 **"));
        qint32 next = 1;
        // The callback may be handed slots in pieces of n. next carries over between calls, so the
        // numbers read 1 to 70000 in order.
        l.appendNumbers(70000, [&](qint32 *to, qsizetype n) {
            for (qsizetype i = 0; i < n; ++i)
                to[i] = next++;
        });
        l.addText(QStringLiteral("Total - 7"));
        l.addText(QString());
    });
    QCOMPARE(f.list->count(), 70103);
    // The first written line, row 100, is scrolled to the top.
    QCOMPARE(f.topRow(), 100);
    // Row 101+k holds k+1, so row 65536 holds 65436, and row 70100 holds the last number.
    const QList<QPair<int, QString>> expected{{99, "100"},      {100, "** 70000 d6 **"}, {101, "1"},
                                              {65536, "65436"}, {70100, "70000"},       {70101, "Total - 7"},
                                              {70102, ""}};
    for (const auto &[row, text] : expected)
        QCOMPARE(f.list->line(row), text);

    f.list->clear();
    f.list->appendWritten(2, [](Lines &l) {
        l.addNumber(9);
        l.addText(QStringLiteral("Total - 9"));
    });
    QCOMPARE(f.list->count(), 2);
    QCOMPARE(f.list->line(0), QStringLiteral("9"));
    QCOMPARE(f.list->line(1), QStringLiteral("Total - 9"));
    // After the clear, the first line written after it is at the top again.
    QCOMPARE(f.topRow(), 0);
}

void TestListBox::keysMoveWithin_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("row"); // the current row after them
    QTest::addColumn<bool>("selected"); // a key that moves selects the line it moves to
    QTest::newRow("focus alone: the first line") << QList<int>{} << 0 << false;
    QTest::newRow("down, down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2 << true;
    QTest::newRow("up at the top stays") << QList<int>{Qt::Key_Up} << 0 << false;
    QTest::newRow("end") << QList<int>{Qt::Key_End} << 99 << true;
    QTest::newRow("down at the end stays") << QList<int>{Qt::Key_End, Qt::Key_Down} << 99 << true;
    QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0 << true;
    QTest::newRow("right and left do not move")
        << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << 1 << true;
}

void TestListBox::keysMoveWithin()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, row);
    QFETCH(bool, selected);
    Fixture f;
    for (int key : keys)
        QTest::keyClick(f.list, Qt::Key(key));
    QCOMPARE(f.currentRow(), row);
    QCOMPARE(f.list->selectionModel()->isRowSelected(row, {}), selected);
    // The current line is also scrolled into view, so its rectangle lies inside the viewport.
    QVERIFY(f.list->viewport()->rect().contains(f.list->visualRect(f.list->currentIndex())));
}

void TestListBox::tabLeaves()
{
    Fixture f;
    // A page's size depends on how many rows the window shows. The second PageDown must move
    // exactly as far again, from row page to 2 × page.
    QTest::keyClick(f.list, Qt::Key_PageDown);
    const int page = f.currentRow();
    QVERIFY(page > 1);
    QTest::keyClick(f.list, Qt::Key_PageDown);
    QCOMPARE(f.currentRow(), 2 * page);
    // Tab moves focus on to the next widget; the list does not keep it.
    QTest::keyClick(f.list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.after);
}

void TestListBox::clickSelectsRow()
{
    Fixture f;
    // Row 50 is at the top, so row 52 is the third row in view.
    f.list->scrollTo(f.list->model()->index(50, 0), QAbstractItemView::PositionAtTop);
    const QModelIndex third = f.list->model()->index(52, 0);
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, f.list->visualRect(third).center());
    QCOMPARE(f.currentRow(), 52);
    QCOMPARE(f.list->selectionModel()->selectedIndexes(), QModelIndexList{third});
    // The click's position maps back to the same index, so drawing and hit-testing agree.
    QCOMPARE(f.list->indexAt(f.list->visualRect(third).center()), third);
}

void TestListBox::newLinesScrolledToTop()
{
    Fixture f;
    QCOMPARE(f.topRow(), 0);
    // The new lines, 101 to 150, go to rows 100 to 149, with the first of them at the top.
    f.list->append(numbers(101, 50));
    QCOMPARE(f.topRow(), 100);
    QCOMPARE(f.list->line(100), QStringLiteral("101"));
    // The last lines cannot go higher than the foot of the list.
    f.list->append(numbers(151, 2));
    // Rows 150 and 151 are the two lines just appended. The view stops with row 151 at the foot,
    // leaving less than a row of space below it.
    const QRect last = f.list->visualRect(f.list->model()->index(151, 0));
    QVERIFY(f.list->viewport()->rect().contains(last));
    QVERIFY(f.list->viewport()->rect().bottom() - last.bottom() < last.height());
    // Row 150 is in view too, not cut off at the top.
    QVERIFY(f.list->visualRect(f.list->model()->index(150, 0)).top() >= 0);
}

void TestListBox::clearEmptiesAndScrollsBack()
{
    Fixture f;
    f.list->append(numbers(101, 50));
    f.list->clear();
    QCOMPARE(f.list->count(), 0);
    // The scroll bar is back at 0, and an empty list has no row at its top-left.
    QCOMPARE(f.list->verticalScrollBar()->value(), 0);
    QVERIFY(!f.list->indexAt(QPoint(1, 1)).isValid());
    f.list->append(numbers(7, 1));
    QCOMPARE(f.topRow(), 0);
    QCOMPARE(f.list->line(0), QStringLiteral("7"));
}

// Rows are measured once, and again whenever what they are measured from
// changes: the font, the widest lines.
void TestListBox::rowsFollowFontAndWidestLines()
{
    Fixture f;
    const QModelIndex first = f.list->model()->index(0, 0);
    const QSize before = f.list->visualRect(first).size();
    // At the old height, y = 1.5 rows falls halfway into the second row, row 1.
    QCOMPARE(f.list->indexAt(QPoint(1, before.height() * 3 / 2)).row(), 1);

    QFont big = f.list->font();
    big.setPointSizeF(big.pointSizeF() * 3);
    f.list->setFont(big);
    const int tall = f.list->visualRect(first).height();
    // A font three times the size must more than double the row height, so the new height is used
    // at once.
    QVERIFY2(tall > 2 * before.height(), qPrintable(QStringLiteral("%1 after %2").arg(tall).arg(before.height())));
    // The same point now falls in row 0, and row 1 begins where row 0 ends.
    QCOMPARE(f.list->indexAt(QPoint(1, before.height() * 3 / 2)).row(), 0);
    QCOMPARE(f.list->visualRect(f.list->model()->index(1, 0)).top(), tall);

    const QString widest(40, u'8');
    // Given a 40-character widest line, rows widen past its advance, and the list can scroll
    // sideways.
    f.list->setWidestLines({widest});
    QVERIFY(f.list->visualRect(first).width() > f.list->fontMetrics().horizontalAdvance(widest));
    QVERIFY(f.list->horizontalScrollBar()->maximum() > 0);
}

// Rows are drawn once and then copied: the copies look as the style draws
// the rows, in every state and after the colours change.
void TestListBox::rowsLookAsTheStyleDrawsThem()
{
    Fixture f;
    // Focus moves away from the list, so its rows are drawn in their unfocused state.
    f.after->setFocus();
    Lines more;
    more.addText(QStringLiteral("** 3 d6 **"));
    more.append(numbers(4, 3));
    more.addText(QStringLiteral("Total - 15"));
    f.list->append(more);
    // Rows from 98 are in view: the last two numbers, the heading, the three new numbers and the
    // total.
    f.list->scrollTo(f.list->model()->index(98, 0), QAbstractItemView::PositionAtTop);
    QAbstractItemDelegate *own = f.list->itemDelegate();
    QStyledItemDelegate style;
    // Swaps in a delegate and grabs the viewport, so the same rows are drawn by each delegate in
    // turn.
    const auto shownBy = [&](QAbstractItemDelegate *d) {
        f.list->setItemDelegate(d);
        return f.list->viewport()->grab().toImage();
    };
    const auto check = [&] {
        // QStyledItemDelegate draws the reference picture, and the list's own delegate must match
        // it on both grabs.
        const QImage expected = shownBy(&style);
        QCOMPARE(shownBy(own), expected); // drawn, then copied
        QCOMPARE(shownBy(own), expected); // from the copies
    };
    check();
    // Row 100 is selected, so its copy drawn unselected must not be shown from now on.
    f.list->selectionModel()->select(f.list->model()->index(100, 0), QItemSelectionModel::Select);
    check();
    QPalette red = f.list->palette();
    red.setColor(QPalette::Text, Qt::red);
    // The text colour changes, so copies made under the old palette must not be shown.
    f.list->setPalette(red);
    check();
}

void TestListBox::seenAsListOfItems()
{
    Fixture f;
    f.list->setAccessibleName(QStringLiteral("Results"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.list);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::List);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Results"));
    QCOMPARE(a->childCount(), 100);
    // Child 41 is row 41, which reads "42" because row r holds r+1.
    QAccessibleInterface *item = a->child(41);
    QCOMPARE(item->role(), QAccessible::ListItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("42"));
    QCOMPARE(a->indexOfChild(item), 41);
    // The item in view is found where it shows.
    const QRect first = a->child(0)->rect();
    QVERIFY(first.isValid());
    QCOMPARE(a->childAt(first.center().x(), first.center().y()), a->child(0));
}

QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
