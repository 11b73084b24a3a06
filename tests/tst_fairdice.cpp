// Fairness of the dice the roll engine draws from the real generator, judged
// by chi-square goodness-of-fit at the 0.001 level. The clock is a FakeClock
// and the initial state fixed, so every run draws the same dice: a pass or a
// fail is repeatable, never a fluke of one run.

#include <QtTest>

#include <cmath>
#include <vector>

#include "fakes/fakeservices.h"
#include "dice/rollengine.h"
#include "platform/systemservices.h"

namespace {

constexpr qint64 diceCount = 1'000'000;
constexpr quint64 initialState = 0x5EED'CAFE'F00D'D1CEull;

// Chi-square 0.999 quantile by the Wilson-Hilferty approximation, good to a
// few thousandths of a percent at the degrees of freedom of a d32767.
double wilsonHilferty(int df)
{
    const double z = 3.090232306167813; // standard normal 0.999 quantile
    const double a = 2.0 / (9.0 * df);
    return df * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

// Exact quantiles where the approximation is a percent or more off.
double criticalValue(int df)
{
    switch (df) {
    case 3: return 16.266;
    case 5: return 20.515;
    case 10: return 29.588;
    case 19: return 43.820;
    case 99: return 148.230;
    default: return wilsonHilferty(df);
    }
}

double chiSquare(const std::vector<qint64> &observed, const std::vector<double> &probability,
                 qint64 n)
{
    double stat = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        const double expected = double(n) * probability[i];
        const double d = double(observed[i]) - expected;
        stat += d * d / expected;
    }
    return stat;
}

struct Uniformity {
    double statistic = 0;
    double critical = 0;
    qint64 outOfRange = 0;
    qint64 missingFaces = 0;
};

Uniformity rollUniform(RandomSource &random, qint16 sides)
{
    RollEngine engine(random);
    std::vector<qint64> counts(size_t(sides), 0);
    Uniformity u;
    for (qint64 i = 0; i < diceCount; ++i) {
        const qint64 v = engine.draw(sides);
        if (v < 1 || v > sides)
            ++u.outOfRange;
        else
            ++counts[size_t(v - 1)];
    }
    for (qint64 c : counts)
        u.missingFaces += c == 0;
    u.statistic = chiSquare(counts, std::vector<double>(size_t(sides), 1.0 / sides), diceCount);
    u.critical = criticalValue(sides - 1);
    return u;
}

quint64 splitMix(quint64 x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Forgets its state on every reseed: with a clock that stands still every
// die comes out the same.
class ClockOnlyRandom final : public RandomSource {
public:
    explicit ClockOnlyRandom(const Clock &clock) : m_clock(clock) {}
    void reseedFromClock() override { m_state = quint64(m_clock.ticks()); }
    float next() override { return float(splitMix(++m_state) >> 40) * (1.0f / 16777216.0f); }

private:
    const Clock &m_clock;
    quint64 m_state = 0;
};

// A good generator cut to 256 distinct fractions: a d100 then has faces of
// two and of three fractions.
class CoarseRandom final : public RandomSource {
public:
    explicit CoarseRandom(const Clock &clock) : m_inner(clock, initialState) {}
    void reseedFromClock() override { m_inner.reseedFromClock(); }
    float next() override { return std::floor(m_inner.next() * 256.0f) / 256.0f; }

private:
    MixingRandom m_inner;
};

} // namespace

class TestFairDice : public QObject {
    Q_OBJECT

private slots:
    void approximationMatchesTable_data();
    void approximationMatchesTable();
    void uniform_data();
    void uniform();
    void rerolledSixes_data();
    void rerolledSixes();
    void badGeneratorsFail_data();
    void badGeneratorsFail();
};

void TestFairDice::approximationMatchesTable_data()
{
    QTest::addColumn<int>("df");
    QTest::addColumn<double>("tabled");
    QTest::newRow("df 10") << 10 << 29.588;
    QTest::newRow("df 19") << 19 << 43.820;
    QTest::newRow("df 99") << 99 << 148.230;
}

// The approximation serves only large df; where it can be compared with the
// table it must already be within a percent.
void TestFairDice::approximationMatchesTable()
{
    QFETCH(int, df);
    QFETCH(double, tabled);
    const double approx = wilsonHilferty(df);
    QVERIFY2(std::abs(approx - tabled) / tabled < 0.01,
             qPrintable(QStringLiteral("approximation %1, table %2").arg(approx).arg(tabled)));
}

void TestFairDice::uniform_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<qint64>("tickStep");
    for (int sides : {4, 6, 20, 100, 32767}) {
        QTest::addRow("d%d still clock", sides) << sides << qint64(0);
        QTest::addRow("d%d ticking clock", sides) << sides << qint64(137);
    }
}

void TestFairDice::uniform()
{
    QFETCH(int, sides);
    QFETCH(qint64, tickStep);
    FakeClock clock;
    clock.setTickStep(tickStep);
    MixingRandom random(clock, initialState);

    const Uniformity u = rollUniform(random, qint16(sides));
    QCOMPARE(u.outOfRange, 0);
    QCOMPARE(u.missingFaces, 0);
    QVERIFY2(u.statistic < u.critical,
             qPrintable(QStringLiteral("chi-square %1 >= %2").arg(u.statistic).arg(u.critical)));
}

void TestFairDice::rerolledSixes_data()
{
    QTest::addColumn<qint64>("tickStep");
    QTest::newRow("still clock") << qint64(0);
    QTest::newRow("ticking clock") << qint64(137);
}

// A re-rolled d6 shows 1..5 with 1/6 each, 7..11 (a six, then 1..5) with
// 1/36 each, and 13 or more with 1/36 in all; 6 and 12 cannot be shown.
void TestFairDice::rerolledSixes()
{
    QFETCH(qint64, tickStep);
    FakeClock clock;
    clock.setTickStep(tickStep);
    MixingRandom random(clock, initialState);
    RollEngine engine(random);

    std::vector<qint64> counts(11, 0); // 1..5, 7..11, 13 and above
    qint64 impossible = 0;
    for (qint64 i = 0; i < diceCount; ++i) {
        const qint64 v = engine.addRerolls(engine.draw(6));
        if (v >= 1 && v <= 5)
            ++counts[size_t(v - 1)];
        else if (v >= 7 && v <= 11)
            ++counts[size_t(v - 2)];
        else if (v >= 13)
            ++counts[10];
        else
            ++impossible;
    }
    QCOMPARE(impossible, 0);

    std::vector<double> p(11, 1.0 / 36);
    std::fill_n(p.begin(), 5, 1.0 / 6);
    const double stat = chiSquare(counts, p, diceCount);
    QVERIFY2(stat < criticalValue(10),
             qPrintable(QStringLiteral("chi-square %1 >= %2").arg(stat).arg(criticalValue(10))));
}

void TestFairDice::badGeneratorsFail_data()
{
    QTest::addColumn<bool>("coarse");
    QTest::addColumn<int>("sides");
    QTest::newRow("reseed from a still clock alone, d6") << false << 6;
    QTest::newRow("256 fractions only, d100") << true << 100;
}

// The same check must reject generators known to be unfair.
void TestFairDice::badGeneratorsFail()
{
    QFETCH(bool, coarse);
    QFETCH(int, sides);
    FakeClock clock;
    clock.setTickStep(0);
    ClockOnlyRandom clockOnly(clock);
    CoarseRandom coarseRandom(clock);
    RandomSource &random = coarse ? static_cast<RandomSource &>(coarseRandom) : clockOnly;

    const Uniformity u = rollUniform(random, qint16(sides));
    QVERIFY2(u.statistic > u.critical,
             qPrintable(QStringLiteral("chi-square %1 <= %2").arg(u.statistic).arg(u.critical)));
}

QTEST_GUILESS_MAIN(TestFairDice)
#include "tst_fairdice.moc"
