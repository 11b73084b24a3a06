/*
 * Tests RollEngine's draws, die steps and batches, along with the free functions classify and
 * updateRunningTotal, as Qt Test data-driven rows. Each test gives a RollEngine one RandomSource.
 * Most use a ReplayRandom fed scripted fractions, usually built by ReplayRandom::face so the
 * engine draws chosen faces; some use a MixingRandom seeded over a FakeClock for fixed sequences.
 * FakeContext answers the engine's questions about the reroll box, the success box and the success
 * rule. LoggingRandom sits between the engine and a ReplayRandom and records the order of reseeds
 * and draws. Results are read back from the DieLists the engine fills and from the RollerVariables
 * counters it updates.
 */
#include <QtTest>

#include <cmath>
#include <optional>

#include "fakes/fakeservices.h"
#include "dice/rollengine.h"
#include "platform/systemservices.h"

namespace {

// The roller's controls as a die step reads them.
class FakeContext final : public DieContext {
public:
    // Returned by rerollTicked, so a test decides whether a die showing 6 is re-rolled.
    bool reroll = false;
    // Returned by successTicked; together with rule it decides whether dice are sorted into
    // successes and failures.
    bool success = false;
    SuccessRule rule;
    // When set, the DiceTotal seen at the first die is kept.
    const RollerVariables *watched = nullptr;
    // Mutable because successTicked is const; it is filled only while empty, so
    // batchCountsAndLists resets it before its second batch.
    mutable std::optional<qint64> diceTotalAtFirstDie;

    bool rerollTicked() const override { return reroll; }
    bool successTicked() const override
    {
        // Only the first call with watched set and nothing kept stores a value.
        // batchCountsAndLists uses this to see that DiceTotal was already raised by the whole
        // batch (4 + 3 = 7) when the first die asked for the success box.
        if (watched && !diceTotalAtFirstDie)
            diceTotalAtFirstDie = watched->diceTotal;
        return success;
    }
    SuccessRule successRule() const override { return rule; }
};

// Records the order of reseeds (R) and draws (N).
class LoggingRandom final : public RandomSource {
public:
    // Holds a reference, so the ReplayRandom must outlive this wrapper; every call is logged and
    // then forwarded unchanged.
    explicit LoggingRandom(ReplayRandom &inner) : m_inner(inner) {}
    void reseedFromClock() override
    {
        // Logged before forwarding, so the log keeps the order in which the engine made its calls.
        log += u'R';
        m_inner.reseedFromClock();
    }
    float next() override
    {
        log += u'N';
        return m_inner.next();
    }
    QString log;

private:
    ReplayRandom &m_inner;
};

// Turns face values into the fractions that make a die of the given sides draw exactly those
// faces, so scripts read as dice. Lists for different sizes can be joined: faces(8, {6}) +
// faces(6, {6, 2}) scripts a d8 and its six-sided re-rolls.
QList<float> faces(int sides, std::initializer_list<int> values)
{
    QList<float> out;
    for (int v : values)
        out.append(ReplayRandom::face(v, sides));
    return out;
}

// Copies the lines into a QStringList through size and at, so QCOMPARE can compare and print them.
QStringList texts(const Lines &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << lines.at(i);
    return out;
}

// Anything but "+" or "-", the empty string included, reads as Sign::Unset.
Sign signOf(const QString &t) { return t == u"+" ? Sign::Plus : t == u"-" ? Sign::Minus : Sign::Unset; }

// Queues each fraction by itself, one queue call per draw.
void queueAll(ReplayRandom &random, const QList<float> &fractions)
{
    for (float f : fractions)
        random.queue({f});
}

} // namespace

class TestRollEngine : public QObject {
    Q_OBJECT

private slots:
    void draw_data();
    void draw();
    void reroll_data();
    void reroll();
    void reseedOncePerDieNotPerReroll();
    void batchCountsAndLists();
    void batchOfNothing_data();
    void batchOfNothing();
    void seededDiceUnchanged_data();
    void seededDiceUnchanged();
    void rolledAsDieByDie_data();
    void rolledAsDieByDie();
    void classify_data();
    void classify();
    void successSorting_data();
    void successSorting();
    void totalFromEmptyBox_data();
    void totalFromEmptyBox();
    void totalFromShownBox_data();
    void totalFromShownBox();
};

// Every row fits a face of floor(fraction × sides) + 1. For example, 0.5 on a d6 is 3 + 1 = 4, and
// the largest float below 1 on a d6 is 5.99… so the face is 6. On a d4, an exact quarter gives 1 +
// 1 = 2, while the float just below it gives 0 + 1 = 1.
void TestRollEngine::draw_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<qint64>("expected");

    const float belowOne = 0.99999994f; // the largest float below 1
    QTest::newRow("zero on d6") << 6 << 0.0f << qint64(1);
    QTest::newRow("half on d6") << 6 << 0.5f << qint64(4);
    QTest::newRow("largest on d6") << 6 << belowOne << qint64(6);
    QTest::newRow("largest on d1") << 1 << belowOne << qint64(1);
    // The d32767 rows check both ends of the largest die a qint16 can hold.
    QTest::newRow("zero on d32767") << 32767 << 0.0f << qint64(1);
    QTest::newRow("largest on d32767") << 32767 << belowOne << qint64(32767);
    QTest::newRow("exact quarter on d4") << 4 << 0.25f << qint64(2);
    // std::nextafter toward 0 gives the float immediately below 0.25.
    QTest::newRow("just below quarter on d4")
        << 4 << std::nextafter(0.25f, 0.0f) << qint64(1);
}

// A draw on its own reseeds from the clock once and then takes one fraction, so the log must read
// exactly "RN".
void TestRollEngine::draw()
{
    QFETCH(int, sides);
    QFETCH(float, fraction);
    QFETCH(qint64, expected);
    ReplayRandom random{fraction};
    LoggingRandom logged(random);
    RollEngine engine(logged);
    QCOMPARE(engine.draw(qint16(sides)), expected);
    QCOMPARE(logged.log, QStringLiteral("RN"));
}

void TestRollEngine::reroll_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QList<float>>("fractions");
    QTest::addColumn<bool>("rerollTicked");
    QTest::addColumn<bool>("onlySixSided");
    QTest::addColumn<qint64>("expected");

    // Only a die showing 6 with the reroll box ticked re-rolls. The added draws are six-sided and
    // a re-rolled 6 draws again, so 6, 6, 2 makes 14. The last flag keeps a d8's 6 as it is, while
    // a d6's 6 still re-rolls.
    QTest::newRow("d6 five not re-rolled") << 6 << faces(6, {5}) << true << false << qint64(5);
    QTest::newRow("d6 six kept when unticked") << 6 << faces(6, {6}) << false << false << qint64(6);
    QTest::newRow("d6 six-sided-only roller re-rolls")
        << 6 << faces(6, {6, 4}) << true << true << qint64(10);
    QTest::newRow("d8 six re-rolled with six-sided draws")
        << 8 << (faces(8, {6}) + faces(6, {6, 2})) << true << false << qint64(14);
    QTest::newRow("d8 six kept by six-sided-only roller")
        << 8 << faces(8, {6}) << true << true << qint64(6);
    QTest::newRow("d20 twenty not re-rolled") << 20 << faces(20, {20}) << true << false << qint64(20);
}

void TestRollEngine::reroll()
{
    QFETCH(int, sides);
    QFETCH(QList<float>, fractions);
    QFETCH(bool, rerollTicked);
    QFETCH(bool, onlySixSided);
    QFETCH(qint64, expected);

    ReplayRandom random;
    queueAll(random, fractions);
    RollEngine engine(random);
    FakeContext ctx;
    ctx.reroll = rerollTicked;
    RollerVariables v;
    v.dieSides = qint16(sides);
    // A non-zero starting sum shows that a die step adds its die to rollSum instead of replacing
    // it: 100 + 14 = 114 on the d8 row.
    v.rollSum = 100;
    DieLists out;

    engine.dieStep(v, ctx, out, onlySixSided);
    // However many draws a re-roll takes, the step lists a single line holding their total.
    QCOMPARE(texts(out.results), QStringList{text::fromInt(expected)});
    QCOMPARE(v.dieValue, expected);
    QCOMPARE(v.rollSum, 100 + expected);
    QCOMPARE(v.diceDone, 1);
    // One reseed per die step, even when the step took three draws.
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.left(), 0); // every scripted draw used, none missing
}

void TestRollEngine::reseedOncePerDieNotPerReroll()
{
    ReplayRandom random;
    // With reroll ticked, these six d6 faces make three dice: 6, 6, 3 is 15, then 2, then 6, 1 is
    // 7, summing to 24.
    random.queueFaces(6, {6, 6, 3, 2, 6, 1});
    LoggingRandom logged(random);
    RollEngine engine(logged);
    FakeContext ctx;
    ctx.reroll = true;
    RollerVariables v;
    DieLists out;

    engine.batch(v, 3, ctx, out);
    QCOMPARE(texts(out.results), (QStringList{"15", "2", "7"}));
    QCOMPARE(v.rollSum, 24);
    QCOMPARE(random.reseeds, 3);
    // Each die starts with one R and takes one N per draw: three, one and two draws.
    QCOMPARE(logged.log, QStringLiteral("RNNNRNRNN"));
}

void TestRollEngine::batchCountsAndLists()
{
    ReplayRandom random;
    random.queueFaces(20, {17, 2, 20});
    RollEngine engine(random);
    RollerVariables v;
    v.dieSides = 20;
    v.diceTotal = 4;
    v.diceDone = 9; // left over from an earlier roll
    // These values are stale too. The batch starts rollSum and diceDone afresh, giving 17 + 2 + 20
    // = 39 and 3 rather than adding to 99 and 9.
    v.rollSum = 99;
    FakeContext ctx;
    ctx.watched = &v;
    DieLists out;

    engine.batch(v, 3, ctx, out);
    QCOMPARE(texts(out.results), (QStringList{"17", "2", "20"}));
    // diceToRoll takes the batch's count.
    QCOMPARE(v.diceToRoll, 3);
    QCOMPARE(v.diceDone, 3);
    QCOMPARE(v.rollSum, 39);
    // DiceTotal is the one counter carried across rolls: 4 + 3 = 7.
    QCOMPARE(v.diceTotal, 7);
    QCOMPARE(ctx.diceTotalAtFirstDie, std::optional<qint64>(7));
    QCOMPARE(random.reseeds, 3);

    // A second batch starts its own sum and count; DiceTotal keeps growing.
    random.queueFaces(20, {1, 1});
    // Cleared so the second batch records its own first-die value.
    ctx.diceTotalAtFirstDie.reset();
    DieLists second;
    engine.batch(v, 2, ctx, second);
    QCOMPARE(texts(second.results), (QStringList{"1", "1"}));
    QCOMPARE(v.diceDone, 2);
    QCOMPARE(v.rollSum, 2);
    QCOMPARE(v.diceTotal, 9);
    // Raised to 7 + 2 = 9 before the second batch's first die as well.
    QCOMPARE(ctx.diceTotalAtFirstDie, std::optional<qint64>(9));
}

// Counts of zero and below roll nothing.
void TestRollEngine::batchOfNothing_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("zero dice") << 0;
    QTest::newRow("negative count") << -1;
}

void TestRollEngine::batchOfNothing()
{
    QFETCH(int, count);
    ReplayRandom random;
    RollEngine engine(random);
    RollerVariables v;
    // A leftover sum shows that an empty batch still resets rollSum to 0.
    v.rollSum = 12;
    FakeContext ctx;
    DieLists out;

    engine.batch(v, qint16(count), ctx, out);
    QVERIFY(out.results.isEmpty());
    QCOMPARE(v.rollSum, 0);
    QCOMPARE(v.diceDone, 0);
    // Nothing is drawn or reseeded, so the empty ReplayRandom is never read.
    QCOMPARE(random.reseeds, 0);
    QCOMPARE(random.draws, 0);
}

void TestRollEngine::seededDiceUnchanged_data()
{
    // A tickStep of 0 keeps the fake clock still; 137 moves it, so the reseeds differ and each
    // pair of lists parts soon after a shared first die. No 6 appears in the d6 lists, because
    // each six is re-rolled into a larger total such as 7 or 10.
    QTest::addColumn<qint64>("tickStep");
    QTest::addColumn<int>("sides");
    QTest::addColumn<QStringList>("dice");

    // The generator seeded with 42, sixes re-rolled, as the program drew
    // them: a change to the draw must not change the dice.
    QTest::newRow("d6, clock standing still")
        << qint64(0) << 6 << QStringList{"3", "4", "1", "1", "2", "5", "2", "1", "7", "4", "2", "5"};
    QTest::newRow("d32767, clock standing still")
        << qint64(0) << 32767
        << QStringList{"13038", "16871", "927",   "272",   "8427",  "23651",
                       "7805",  "4026",  "27394", "14817", "17144", "28324"};
    QTest::newRow("d6, clock ticking")
        << qint64(137) << 6 << QStringList{"3", "4", "2", "4", "10", "5", "2", "2", "1", "3", "3", "5"};
    QTest::newRow("d32767, clock ticking")
        << qint64(137) << 32767
        << QStringList{"13038", "19106", "8009", "19006", "31348", "3257",
                       "9119",  "7514",  "19062", "434",  "14418", "29120"};
}

// Both ways of rolling: a batch, and die step after die step.
void TestRollEngine::seededDiceUnchanged()
{
    QFETCH(qint64, tickStep);
    QFETCH(int, sides);
    QFETCH(QStringList, dice);
    FakeContext ctx;
    ctx.reroll = true;
    // A fresh clock and generator on each pass start both ways from seed 42 and the same clock, so
    // the batch and the separate die steps must give the same list.
    for (bool dieByDie : {false, true}) {
        FakeClock clock;
        clock.setTickStep(tickStep);
        MixingRandom random(clock, 42);
        RollEngine engine(random);
        RollerVariables v;
        v.dieSides = qint16(sides);
        DieLists out;
        if (dieByDie) {
            // dieStep is called without its last argument here, matching batch, which takes no
            // such flag.
            for (int i = 0; i < dice.size(); ++i)
                engine.dieStep(v, ctx, out);
        } else {
            engine.batch(v, qint16(dice.size()), ctx, out);
        }
        QCOMPARE(texts(out.results), dice);
    }
}

// The rows cover targets above, below and absent, a negative target, both senses, neither sense,
// and standing and ticking clocks, each with and without re-rolls.
void TestRollEngine::rolledAsDieByDie_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<bool>("reroll");
    QTest::addColumn<bool>("onlySixSided");
    QTest::addColumn<bool>("success");
    QTest::addColumn<std::optional<qint16>>("target");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("less");
    QTest::addColumn<qint64>("tickStep");

    using T = std::optional<qint16>;
    QTest::newRow("d6 re-rolled, greater than 4")
        << 6 << true << false << true << T(4) << true << false << qint64(0);
    QTest::newRow("d6 re-rolled, less than 3, ticking clock")
        << 6 << true << true << true << T(3) << false << true << qint64(137);
    QTest::newRow("d8, sixes re-rolled") << 8 << true << false << false << T() << true << false << qint64(0);
    QTest::newRow("d8, only six-sided dice re-rolled")
        << 8 << true << true << true << T(5) << true << false << qint64(0);
    QTest::newRow("d100, no target") << 100 << false << false << true << T() << true << false << qint64(137);
    QTest::newRow("d2, less than a negative target")
        << 2 << false << false << true << T(-5) << false << true << qint64(0);
    QTest::newRow("d20, both senses: less decides")
        << 20 << false << false << true << T(11) << true << true << qint64(0);
    QTest::newRow("d20, neither sense: no die sorted")
        << 20 << false << false << true << T(11) << false << false << qint64(0);
}

// Many dice at once are the very dice, counts and sorting of as many die
// steps; 200,000 dice fill several storage blocks.
void TestRollEngine::rolledAsDieByDie()
{
    QFETCH(int, sides);
    QFETCH(bool, reroll);
    QFETCH(bool, onlySixSided);
    QFETCH(bool, success);
    QFETCH(std::optional<qint16>, target);
    QFETCH(bool, greater);
    QFETCH(bool, less);
    QFETCH(qint64, tickStep);
    constexpr qint64 count = 200000;
    FakeContext ctx;
    ctx.reroll = reroll;
    ctx.success = success;
    ctx.rule = SuccessRule{target, greater, less};

    // Twin clocks and twin generators seeded with 7 give the two engines identical random streams,
    // so any difference comes from dieStep versus dieSteps.
    FakeClock oneClock, otherClock;
    oneClock.setTickStep(tickStep);
    otherClock.setTickStep(tickStep);
    MixingRandom one(oneClock, 7), other(otherClock, 7);
    RollEngine byDie(one), atOnce(other);
    RollerVariables a, b;
    a.dieSides = b.dieSides = qint16(sides);
    // Both start from 5, so dieSteps' return value must be only what this run added: the final
    // rollSum less 5.
    a.rollSum = b.rollSum = 5;
    DieLists da, db;
    for (qint64 i = 0; i < count; ++i)
        byDie.dieStep(a, ctx, da, onlySixSided);
    const qint64 sum = atOnce.dieSteps(b, count, ctx, db, onlySixSided);

    QCOMPARE(sum, a.rollSum - 5);
    QCOMPARE(b.rollSum, a.rollSum);
    QCOMPARE(b.diceDone, a.diceDone);
    QCOMPARE(b.dieValue, a.dieValue);
    QCOMPARE(b.successes, a.successes);
    QCOMPARE(db.results.size(), count);
    // Compares results, successes and failures in turn, and reports the first line that differs
    // with both texts.
    for (const auto &[x, y] : {std::pair{&da.results, &db.results}, {&da.successes, &db.successes},
                               {&da.failures, &db.failures}}) {
        QCOMPARE(y->size(), x->size());
        for (qsizetype i = 0; i < x->size(); ++i)
            if (x->at(i) != y->at(i))
                QFAIL(qPrintable(QStringLiteral("line %1: %2, not %3").arg(i).arg(y->at(i), x->at(i))));
    }
    // The same generator state after both: the next die agrees as well.
    QCOMPARE(atOnce.draw(qint16(sides)), byDie.draw(qint16(sides)));
}

void TestRollEngine::classify_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<std::optional<qint16>>("target");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<int>("verdict");

    // Verdicts travel as ints so that a plain int column can hold them.
    const int S = int(Verdict::Success), F = int(Verdict::Failure), N = int(Verdict::None);
    using T = std::optional<qint16>;
    // A greater rule succeeds at or above the target, and a less rule at or below it. The 40000
    // rows show that values past qint16 are compared at full width, and no target gives
    // Verdict::None.
    QTest::newRow("greater: equal succeeds") << qint64(4) << T(4) << true << S;
    QTest::newRow("greater: one below fails") << qint64(3) << T(4) << true << F;
    QTest::newRow("less: equal succeeds") << qint64(4) << T(4) << false << S;
    QTest::newRow("less: one above fails") << qint64(5) << T(4) << false << F;
    QTest::newRow("greater: re-rolled total past 16 bits") << qint64(40000) << T(32767) << true << S;
    QTest::newRow("less: re-rolled total past 16 bits") << qint64(40000) << T(32767) << false << F;
    QTest::newRow("greater: negative target") << qint64(1) << T(-5) << true << S;
    QTest::newRow("no target") << qint64(4) << T() << true << N;
}

void TestRollEngine::classify()
{
    QFETCH(qint64, value);
    QFETCH(std::optional<qint16>, target);
    QFETCH(bool, greater);
    QFETCH(int, verdict);
    // Exactly one sense is set, taken from the greater column.
    const SuccessRule rule{target, greater, !greater};
    // Qualified with :: because the slot named classify hides the free function inside this class.
    QCOMPARE(int(::classify(value, rule)), verdict);
}

void TestRollEngine::successSorting_data()
{
    QTest::addColumn<bool>("successTicked");
    QTest::addColumn<std::optional<qint16>>("target");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<QStringList>("successes");
    QTest::addColumn<QStringList>("failures");

    using T = std::optional<qint16>;
    // Both rows expect nothing sorted. With the success box unticked, or with no target, all six
    // dice go only to results, and v.successes is 0.
    QTest::newRow("success box unticked") << false << T(4) << true << QStringList() << QStringList();
    QTest::newRow("no target") << true << T() << true << QStringList() << QStringList();
}

void TestRollEngine::successSorting()
{
    QFETCH(bool, successTicked);
    QFETCH(std::optional<qint16>, target);
    QFETCH(bool, greater);
    QFETCH(QStringList, successes);
    QFETCH(QStringList, failures);

    ReplayRandom random;
    random.queueFaces(6, {1, 2, 3, 4, 5, 6});
    RollEngine engine(random);
    FakeContext ctx;
    ctx.success = successTicked;
    ctx.rule = SuccessRule{target, greater, !greater};
    RollerVariables v;
    DieLists out;

    engine.batch(v, 6, ctx, out);
    QCOMPARE(texts(out.results), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(texts(out.successes), successes);
    QCOMPARE(texts(out.failures), failures);
    QCOMPARE(v.successes, qint64(successes.size()));
}

void TestRollEngine::totalFromEmptyBox_data()
{
    QTest::addColumn<QString>("pendingSign");
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("expected");

    // With no shown total, the result is rollSum with the modifier applied: 7 + 2 = 9 and 7 − 2 =
    // 5. An unset sign subtracts, so 7 − 3 = 4.
    QTest::newRow("plus adds") << "+" << 2 << "9";
    QTest::newRow("minus subtracts") << "-" << 2 << "5";
    QTest::newRow("no sign yet subtracts") << "" << 3 << "4";
    QTest::newRow("no sign yet, zero modifier") << "" << 0 << "7";
}

void TestRollEngine::totalFromEmptyBox()
{
    QFETCH(QString, pendingSign);
    QFETCH(int, modifier);
    QFETCH(QString, expected);
    RollerVariables v;
    v.pendingSign = signOf(pendingSign);
    v.appliedModifier = qint16(modifier);
    v.pendingModifier = qint16(modifier);
    v.rollSum = 7;
    // An empty shown text means there is no total yet.
    QCOMPARE(updateRunningTotal(v, QString()), expected);
}

void TestRollEngine::totalFromShownBox_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("appliedSign");
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("pendingSign");
    QTest::addColumn<int>("pending");
    QTest::addColumn<qint64>("rollSum");
    QTest::addColumn<QString>("expected");

    // The rows fit shown − applied + rollSum + pending, with each modifier signed. For example, 9
    // − 2 + 5 + 2 = 14, 14 − 2 + 0 − 1 = 11, and 100000 + 32767 + 32767 + 32767 = 198301, far past
    // 16 bits.
    QTest::newRow("same modifier stays counted once") << "9" << "+" << 2 << "+" << 2 << qint64(5) << "14";
    QTest::newRow("plus two becomes minus one") << "14" << "+" << 2 << "-" << 1 << qint64(0) << "11";
    QTest::newRow("minus modifier taken out and put back") << "11" << "-" << 1 << "-" << 1 << qint64(2) << "13";
    QTest::newRow("past 16 bits") << "32767" << "+" << 0 << "+" << 0 << qint64(10) << "32777";
    QTest::newRow("largest modifier and roll")
        << "100000" << "-" << 32767 << "+" << 32767 << qint64(32767) << "198301";
    QTest::newRow("negative shown total") << "-5" << "+" << 0 << "+" << 0 << qint64(3) << "-2";
}

void TestRollEngine::totalFromShownBox()
{
    QFETCH(QString, shown);
    QFETCH(QString, appliedSign);
    QFETCH(int, applied);
    QFETCH(QString, pendingSign);
    QFETCH(int, pending);
    QFETCH(qint64, rollSum);
    QFETCH(QString, expected);
    RollerVariables v;
    v.appliedSign = signOf(appliedSign);
    v.appliedModifier = qint16(applied);
    v.pendingSign = signOf(pendingSign);
    v.pendingModifier = qint16(pending);
    v.rollSum = rollSum;

    // Besides the returned text, runningTotal holds the same number, and the pending modifier
    // becomes the applied one, so the next update takes it out again.
    QCOMPARE(updateRunningTotal(v, shown), expected);
    QCOMPARE(text::fromInt(v.runningTotal), expected);
    QCOMPARE(int(v.appliedModifier), pending);
}

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestRollEngine)
#include "tst_rollengine.moc"
