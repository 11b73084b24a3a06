// The alarm message's bounce: its bounds, its steps and its turns.

#include <QtTest>

#include "clock/bounce.h"

// Checks the bounce functions directly, with no window: boundsFor, stepFor and traverse are called
// with the values of each data row.
class TestBounce : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bounds_data();
    void bounds();
    void steps_data();
    void steps();
    void traversal_data();
    void traversal();
};

void TestBounce::bounds_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("right");
    // Each expected bound is the area less the message's 2412 x 612 less 360 twips: 12000 - 2412 -
    // 360 = 9228 across and 9000 - 612 - 360 = 8028 down.
    QTest::newRow("12000 x 9000") << QSizeF(12000, 9000) << 8028 << 9228;
    // Both bounds exceed 32767, so they must not be held in 16 bits.
    QTest::newRow("a 4K screen, past 16 bits") << QSizeF(57600, 32400) << 31428 << 54828;
    // The halves left over, 9228.5 and 8028.5, round to the even 9228 and 8028.
    QTest::newRow("a half rounds to even") << QSizeF(12000.5, 9000.5) << 8028 << 9228;
}

void TestBounce::bounds()
{
    QFETCH(QSizeF, area);
    QFETCH(int, bottom);
    QFETCH(int, right);
    const bounce::Bounds b = bounce::boundsFor(area, QSizeF(2412, 612));
    QCOMPARE(b.bottom, bottom);
    QCOMPARE(b.right, right);
}

void TestBounce::steps_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("step");
    // The largest float below 1.
    const float top = 0.99999994f;
    // The expected steps match int(fraction * 20) + 1 in headings 1, 3 and 4, running from 1 up to
    // 20; 0.5 gives 10 + 1 = 11.
    QTest::newRow("heading 1, smallest") << 1 << 0.0f << 1;
    QTest::newRow("heading 1, largest") << 1 << top << 20;
    // Heading 2 uses 5 in place of 20: the largest fraction gives 4 + 1 = 5, and 0.2 gives 1 + 1 =
    // 2.
    QTest::newRow("heading 2, largest is 5") << 2 << top << 5;
    QTest::newRow("heading 2, a fifth") << 2 << 0.2f << 2;
    QTest::newRow("heading 3, largest") << 3 << top << 20;
    QTest::newRow("heading 4, half") << 4 << 0.5f << 11;
}

void TestBounce::steps()
{
    QFETCH(int, heading);
    QFETCH(float, fraction);
    QFETCH(int, step);
    QCOMPARE(bounce::stepFor(heading, fraction), step);
}

void TestBounce::traversal_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("endTop");
    QTest::addColumn<int>("endLeft");
    QTest::addColumn<int>("next");
    // Bounds: bottom 8028, right 9228.
    QTest::newRow("down-right meets the bottom first: up-right")
        << 1 << 360 << 900 << 20 << 8040 << 8580 << 3;
    // The row above starts at top 360 and takes 384 moves of 20 to reach 8040, the first value at
    // or past 8028, with left going from 900 by 7680 to 8580. Here 176 moves of 7 bring left from
    // 8000 to 9232, the first value at or past 9228.
    QTest::newRow("down-right meets the right first: down-left")
        << 1 << 5000 << 8000 << 7 << 6232 << 9232 << 2;
    // Seven moves of 4 land on both bounds at once; the turn taken is the one for the bottom,
    // up-right.
    QTest::newRow("down-right meets the corner: off the bottom")
        << 1 << 8000 << 9200 << 4 << 8028 << 9228 << 3;
    QTest::newRow("down-left meets the left: down-right")
        << 2 << 360 << 920 << 5 << 380 << 900 << 1;
    QTest::newRow("down-left meets the bottom: up-left")
        << 2 << 8020 << 5000 << 3 << 8029 << 4991 << 4;
    QTest::newRow("up-right meets the top: down-right")
        << 3 << 400 << 900 << 15 << 355 << 945 << 1;
    QTest::newRow("up-right meets the right: up-left")
        << 3 << 5000 << 9220 << 10 << 4990 << 9230 << 4;
    QTest::newRow("up-left meets the top: down-left")
        << 4 << 370 << 5000 << 20 << 350 << 4980 << 2;
    QTest::newRow("up-left meets the left: up-right")
        << 4 << 5000 << 905 << 20 << 4980 << 885 << 3;
    // Top 8100 is already past the bottom, yet one move of 6 is made before the turn, so the end
    // lies 78 past the bound.
    QTest::newRow("already past a bound: one move all the same")
        << 1 << 8100 << 1000 << 6 << 8106 << 1006 << 3;
}

void TestBounce::traversal()
{
    QFETCH(int, heading);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, step);
    QFETCH(int, endTop);
    QFETCH(int, endLeft);
    QFETCH(int, next);
    // A State is built as top, left, heading, and Bounds as bottom, right.
    bounce::State s{top, left, heading};
    const bounce::Bounds b{8028, 9228};
    bounce::traverse(s, b, step);
    QCOMPARE(s.top, endTop);
    QCOMPARE(s.left, endLeft);
    QCOMPARE(s.heading, next);
    // It ends at or past the bound it met, by less than one step.
    const bool vertical = heading <= 2 ? s.top >= b.bottom : s.top <= bounce::topBound;
    // Headings 1 and 2 move down and odd headings move right, as the row names give; the end must
    // be at or past a bound on at least one axis.
    const bool horizontal = heading % 2 ? s.left >= b.right : s.left <= bounce::leftBound;
    QVERIFY(vertical || horizontal);
    const int pastV = heading <= 2 ? s.top - b.bottom : bounce::topBound - s.top;
    const int pastH = heading % 2 ? s.left - b.right : bounce::leftBound - s.left;
    // The overshoot on the axis that was met stays under one step, except for a start already past
    // the bottom while heading down, as in the last row.
    QVERIFY(std::max(pastV, pastH) < step || (top >= b.bottom && heading <= 2));
}

QTEST_GUILESS_MAIN(TestBounce)
#include "tst_bounce.moc"
