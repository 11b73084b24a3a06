// The success summary's sentences, ratio and encouragement.

#include <QtTest>

#include "success/summary.h"

// Qt Test runs each test slot once per row of its _data slot, fetching the columns by the names
// given to addColumn.
class TestSummary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void worked_data();
    void worked();
    void allFailures_data();
    void allFailures();
    void noDiceHasNoRatio();
};

void TestSummary::worked_data()
{
    QTest::addColumn<int>("S");
    QTest::addColumn<int>("D");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("ratioVisible");
    QTest::addColumn<QString>("ratioCaption"); // "-" when the caption is left as it was
    const QString keep = QStringLiteral("-");
    // Ratios show two decimals: 1 of 3 is 33.333…% and shows 33.33, while 2 of 3 is 66.666…% and
    // rounds up to 66.67.
    QTest::newRow("1 of 1") << 1 << 1 << "You had 1 success out of 1 roll." << true << "Your success ratio is 100.00%";
    QTest::newRow("1 of 3") << 1 << 3 << "You had 1 success out of 3 rolls." << true << "Your success ratio is 33.33%";
    QTest::newRow("2 of 3") << 2 << 3 << "You had 2 successes out of 3 rolls." << true << "Your success ratio is 66.67%";
    // With no successes, one roll gives a plain sentence with the ratio hidden and no caption set,
    // while two or more give the ordinal sentence, a visible ratio and the encouragement caption.
    QTest::newRow("0 of 1") << 0 << 1 << "You had no successes this time." << false << keep;
    QTest::newRow("0 of 2") << 0 << 2 << "Your 2nd roll was also a failure." << true << "(I hope you're not getting discourged)";
    QTest::newRow("0 of 3") << 0 << 3 << "Your 3rd roll was also a failure." << true << "(I hope you're not getting discourged)";
    // Exact ties round half to even: 1/32 is 3.125% and drops to 3.12, while 7/32 is 21.875% and
    // rises to 21.88.
    QTest::newRow("1 of 32, tie to even") << 1 << 32 << "You had 1 success out of 32 rolls." << true << "Your success ratio is 3.12%";
    QTest::newRow("7 of 32, tie to even") << 7 << 32 << "You had 7 successes out of 32 rolls." << true << "Your success ratio is 21.88%";
    // Below one percent no leading zero is shown: 1/150 is 0.667% and reads .67%, and 1/15000 is
    // 0.0067% and reads .01%.
    QTest::newRow("1 of 150") << 1 << 150 << "You had 1 success out of 150 rolls." << true << "Your success ratio is .67%";
    QTest::newRow("1 of 4") << 1 << 4 << "You had 1 success out of 4 rolls." << true << "Your success ratio is 25.00%";
    QTest::newRow("1 of 30000") << 1 << 30000 << "You had 1 success out of 30000 rolls." << true << "Your success ratio is .00%";
    QTest::newRow("1 of 15000") << 1 << 15000 << "You had 1 success out of 15000 rolls." << true << "Your success ratio is .01%";
    QTest::newRow("beyond 16 bits") << 40000 << 80000 << "You had 40000 successes out of 80000 rolls." << true << "Your success ratio is 50.00%";
}

void TestSummary::worked()
{
    QFETCH(int, S);
    QFETCH(int, D);
    QFETCH(QString, sentence);
    QFETCH(bool, ratioVisible);
    QFETCH(QString, ratioCaption);
    const summary::Result r = summary::summarize(S, D);
    QCOMPARE(r.sentence, sentence);
    QCOMPARE(r.ratioVisible, ratioVisible);
    // An unset caption maps to the same "-" as keep, so those rows assert that the optional is
    // empty.
    QCOMPARE(r.ratioCaption.value_or(QStringLiteral("-")), ratioCaption);
}

void TestSummary::allFailures_data()
{
    QTest::addColumn<int>("D");
    QTest::addColumn<QString>("ordinal");
    QTest::newRow("2nd") << 2 << " 2nd ";
    QTest::newRow("3rd") << 3 << " 3rd ";
    QTest::newRow("4th") << 4 << " 4th ";
    // Only 2 and 3 take the nd and rd endings; every other tested count, 21 and 22 included, takes
    // th.
    QTest::newRow("21th: no other endings") << 21 << " 21th ";
    QTest::newRow("22th") << 22 << " 22th ";
}

void TestSummary::allFailures()
{
    QFETCH(int, D);
    QFETCH(QString, ordinal);
    const summary::Result r = summary::summarize(0, D);
    QCOMPARE(r.sentence, QStringLiteral("Your") + ordinal + QStringLiteral("roll was also a failure."));
}

void TestSummary::noDiceHasNoRatio()
{
    // Zero dice take the all-failure path, giving 0th and the encouragement caption; value()
    // throws if the caption is unset, which fails the test.
    const summary::Result r = summary::summarize(0, 0);
    QCOMPARE(r.sentence, QStringLiteral("Your 0th roll was also a failure."));
    QCOMPARE(r.ratioCaption.value(), QStringLiteral("(I hope you're not getting discourged)"));
}

QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
