#include <QtTest>

#include <cmath>
#include <limits>

#include "platform/textservices.h"

class TestTextServices : public QObject {
    Q_OBJECT

private slots:
    void isNumeric_data();
    void isNumeric();
    void toDouble_data();
    void toDouble();
    void toInt16Text_data();
    void toInt16Text();
    void toInt16Double_data();
    void toInt16Double();
    void toInt64_data();
    void toInt64();
    void ordinalCompare_data();
    void ordinalCompare();
    void currencyFromDouble_data();
    void currencyFromDouble();
    void formatPercent_data();
    void formatPercent();
    void format00_data();
    void format00();
    void timeFormats_data();
    void timeFormats();
    void weekday();
};

void TestTextServices::isNumeric_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("numeric");

    QTest::newRow("digit") << "5" << true;
    QTest::newRow("minus sign") << "-3" << true;
    QTest::newRow("plus sign") << "+7" << true;
    // Blanks and tabs may surround the number, and either the whole or the fraction part may be
    // missing, but not both.
    QTest::newRow("blanks around decimal") << " 2.5 " << true;
    QTest::newRow("no whole part") << ".5" << true;
    QTest::newRow("no fraction part") << "5." << true;
    QTest::newRow("leading zero") << "05" << true;
    QTest::newRow("zero point seven") << "0.7" << true;
    QTest::newRow("blank before sign") << " -4" << true;
    QTest::newRow("tab around") << "\t8\t" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank only") << " " << false;
    QTest::newRow("lone minus") << "-" << false;
    QTest::newRow("lone plus") << "+" << false;
    QTest::newRow("lone point") << "." << false;
    QTest::newRow("signed point") << "-." << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("trailing letter") << "1a" << false;
    QTest::newRow("double sign") << "--2" << false;
    // Only plain decimal notation counts: no exponent, no comma as decimal point, no blank inside
    // the number or after the sign, and at most one point.
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("comma decimal") << "1,5" << false;
    QTest::newRow("inner blank") << "5 5" << false;
    QTest::newRow("blank between sign and digits") << "- 5" << false;
    QTest::newRow("two points") << "1.2.3" << false;
}

void TestTextServices::isNumeric()
{
    QFETCH(QString, input);
    QFETCH(bool, numeric);
    QCOMPARE(text::isNumeric(input), numeric);
    QCOMPARE(text::toDouble(input).has_value(), numeric);
}

void TestTextServices::toDouble_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("expected");

    // With 5000 zeros, 10^-5001 lies below the smallest subnormal double and underflows to zero,
    // 10^5000 lies above the largest finite double and becomes infinity, and leading zeros leave
    // 7.5 unchanged.
    const QString zeros(5000, u'0');
    QTest::newRow("decimal") << " 2.5 " << 2.5;
    QTest::newRow("no whole part") << "-.25" << -0.25;
    QTest::newRow("too small rounds to zero") << "0." + zeros + "1" << 0.0;
    QTest::newRow("negative too small rounds to zero") << "-." + zeros + "1" << 0.0;
    QTest::newRow("too large is infinite") << "1" + zeros << std::numeric_limits<double>::infinity();
    QTest::newRow("negative too large is infinite") << "-1" + zeros << -std::numeric_limits<double>::infinity();
    QTest::newRow("long leading zeros") << zeros + "7.5" << 7.5;
}

void TestTextServices::toDouble()
{
    QFETCH(QString, input);
    QFETCH(double, expected);
    const std::optional<double> got = text::toDouble(input);
    // QVERIFY ends the row before an empty optional could be dereferenced.
    QVERIFY(got);
    QCOMPARE(*got, expected);
}

// expected < -32768 stands for "no value".
constexpr int noValue = -40000;

void TestTextServices::toInt16Text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");

    // Ties go to the even neighbour (0.5 to 0, 1.5 to 2, 2.5 to 2, -2.5 to -2); other fractions go
    // to the nearer integer.
    QTest::newRow("half down to even 0") << "0.5" << 0;
    QTest::newRow("half up to even 2") << "1.5" << 2;
    QTest::newRow("half down to even 2") << "2.5" << 2;
    QTest::newRow("negative half to even") << "-2.5" << -2;
    QTest::newRow("below half") << "6.4" << 6;
    QTest::newRow("above half") << "6.6" << 7;
    QTest::newRow("leading zero") << "05" << 5;
    QTest::newRow("blanks and sign") << " -4 " << -4;
    // The range check comes after rounding: 32767.5 ties to the even 32768 and fails, while
    // -32768.5 ties to the even -32768 and passes.
    QTest::newRow("top rounds down into range") << "32767.4" << 32767;
    QTest::newRow("top rounds up out of range") << "32767.5" << noValue;
    QTest::newRow("bottom half rounds to even") << "-32768.5" << -32768;
    QTest::newRow("bottom exact") << "-32768" << -32768;
    QTest::newRow("below bottom") << "-32769" << noValue;
    QTest::newRow("far above top") << "40000" << noValue;
    QTest::newRow("overlong digits") << QString(400, u'9') << noValue;
    QTest::newRow("half up to even 4") << "3.5" << 4;
    QTest::newRow("negative half to even 0") << "-0.5" << 0;
    // The nearest double to 2.5000000000000000001 is exactly 2.5, which would tie down to 2;
    // expecting 3 requires rounding to read the digits beyond a double's precision. Likewise
    // -32768.5000…1 becomes -32769 and falls out of range.
    QTest::newRow("past half beyond a double's digits") << "2.5000000000000000001" << 3;
    QTest::newRow("below half beyond a double's digits") << "2.4999999999999999999" << 2;
    QTest::newRow("top below half beyond a double's digits") << "32767.4999999999999999999" << 32767;
    QTest::newRow("bottom past half beyond a double's digits") << "-32768.5000000000000000001" << noValue;
    QTest::newRow("signed point half") << "+.5" << 0;
    QTest::newRow("no fraction digits") << "5." << 5;
    // Leading zeros count toward no digit limit, a nonzero digit after thousands of zeros still
    // breaks a tie upward, and trailing zeros after .5 leave it a tie.
    QTest::newRow("thousands of leading zeros") << QString(5000, u'0') + "12.5" << 12;
    QTest::newRow("thousands of leading zeros at the bottom") << "-" + QString(5000, u'0') + "32768" << -32768;
    QTest::newRow("tiny fraction after thousands of zeros") << "0." + QString(5000, u'0') + "1" << 0;
    QTest::newRow("tie broken after thousands of zeros") << "0.5" + QString(5000, u'0') + "1" << 1;
    QTest::newRow("tie with thousands of trailing zeros") << "1.5" + QString(5000, u'0') << 2;
    QTest::newRow("thousands of digits past 64 bits") << "1" + QString(5000, u'0') << noValue;
    QTest::newRow("not numeric") << "abc" << noValue;
    QTest::newRow("empty") << "" << noValue;
}

void TestTextServices::toInt16Text()
{
    QFETCH(QString, input);
    QFETCH(int, expected);
    const std::optional<qint16> got = text::toInt16(input);
    if (expected == noValue) {
        // When a value comes back anyway, the failure message shows it.
        QVERIFY2(!got, qPrintable(QString::number(got.value_or(0))));
    } else {
        QVERIFY(got);
        QCOMPARE(int(*got), expected);
    }
}

void TestTextServices::toInt16Double_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("expected");

    QTest::newRow("half to even 0") << 0.5 << 0;
    QTest::newRow("half to even 2") << 1.5 << 2;
    QTest::newRow("negative half to even") << -2.5 << -2;
    // The double overload keeps the same rules: -32768.6 rounds to -32769 and fails, and NaN and
    // both infinities give no value.
    QTest::newRow("top out of range") << 32767.5 << noValue;
    QTest::newRow("bottom half to even") << -32768.5 << -32768;
    QTest::newRow("bottom past half") << -32768.6 << noValue;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << noValue;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << noValue;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << noValue;
}

void TestTextServices::toInt16Double()
{
    QFETCH(double, input);
    QFETCH(int, expected);
    const std::optional<qint16> got = text::toInt16(input);
    if (expected == noValue) {
        QVERIFY(!got);
    } else {
        QVERIFY(got);
        QCOMPARE(int(*got), expected);
    }
}

void TestTextServices::toInt64_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("beyond 32 bits") << "123456789012" << true << Q_INT64_C(123456789012);
    QTest::newRow("nine digits") << "123456789" << true << Q_INT64_C(123456789);
    QTest::newRow("negative") << "-5" << true << Q_INT64_C(-5);
    QTest::newRow("above 16 bits") << "32777" << true << Q_INT64_C(32777);
    QTest::newRow("half to even") << "2.5" << true << Q_INT64_C(2);
    QTest::newRow("past half beyond a double's digits") << "2.5000000000000000001" << true << Q_INT64_C(3);
    // 2^53 + 1 has no exact double, so returning it unchanged shows the integer result is not
    // taken through a double.
    QTest::newRow("integer no double holds") << "9007199254740993" << true << Q_INT64_C(9007199254740993);
    QTest::newRow("top") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
    QTest::newRow("bottom") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
    // Ties at the 64-bit ends round half to even before the range check: ...806.5 goes down to
    // ...806, ...807.5 would reach 2^63 and fails, and -...808.5 stays at the minimum.
    QTest::newRow("half to even below the top") << "9223372036854775806.5" << true << Q_INT64_C(9223372036854775806);
    QTest::newRow("top half rounds out of range") << "9223372036854775807.5" << false << Q_INT64_C(0);
    QTest::newRow("bottom half rounds to even") << "-9223372036854775808.5" << true << std::numeric_limits<qint64>::min();
    QTest::newRow("above top") << "9223372036854775808" << false << Q_INT64_C(0);
    QTest::newRow("below bottom") << "-9223372036854775809" << false << Q_INT64_C(0);
    QTest::newRow("beyond 64 bits") << "18446744073709551616" << false << Q_INT64_C(0);
    QTest::newRow("thousands of leading zeros") << "-" + QString(5000, u'0') + "9223372036854775808" << true << std::numeric_limits<qint64>::min();
    QTest::newRow("tiny fraction after thousands of zeros") << "0." + QString(5000, u'0') + "1" << true << Q_INT64_C(0);
    QTest::newRow("not numeric") << "x" << false << Q_INT64_C(0);
    QTest::newRow("empty") << "" << false << Q_INT64_C(0);
}

void TestTextServices::toInt64()
{
    QFETCH(QString, input);
    QFETCH(bool, valid);
    QFETCH(qint64, expected);
    const std::optional<qint64> got = text::toInt64(input);
    QCOMPARE(got.has_value(), valid);
    // Invalid rows compare only the absence of a value; their expected column is ignored.
    if (valid)
        QCOMPARE(*got, expected);
}

void TestTextServices::ordinalCompare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");

    // Order is by code unit, not by number or locale: space (32) and '-' (45) sort before '0'
    // (48), upper case before lower case, "9" after "10", and a prefix before the longer text.
    QTest::newRow("leading zero sorts low") << "05" << "1" << -1;
    QTest::newRow("longer text after prefix") << "0.4" << "0" << 1;
    QTest::newRow("minus before digits") << "-3" << "0" << -1;
    QTest::newRow("blank before digits") << " 5" << "0" << -1;
    QTest::newRow("lower case after upper") << "a" << "B" << 1;
    QTest::newRow("empty before anything") << "" << "0" << -1;
    QTest::newRow("ten after one") << "10" << "1" << 1;
    QTest::newRow("nine after ten") << "9" << "10" << 1;
    QTest::newRow("equal") << "12" << "12" << 0;
    QTest::newRow("case matters") << "a" << "A" << 1;
}

void TestTextServices::ordinalCompare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    // Only the sign of the result is checked, so sgn folds any magnitude to -1, 0 or 1; the
    // swapped call checks that reversing the arguments flips the sign.
    const auto sgn = [](int v) { return (v > 0) - (v < 0); };
    QCOMPARE(sgn(text::ordinalCompare(a, b)), sign);
    QCOMPARE(sgn(text::ordinalCompare(b, a)), -sign);
}

// The ratios a player sees are tested with the summary; these are the cases
// it never reaches.
void TestTextServices::currencyFromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("tenThousandths");

    // The stored value is the input times 10000, rounded half to even: -312.5 becomes -312.
    QTest::newRow("negative tie to even") << -0.03125 << Q_INT64_C(-312);
    QTest::newRow("above one") << 2.5 << Q_INT64_C(25000);
    QTest::newRow("large") << 123456.7891 << Q_INT64_C(1234567891);
    // These rows expect rounding from the input's exact binary value rather than from its floating
    // product with 10000: a product landing on 2.5 becomes 3 and one landing on 3.5 becomes 3,
    // which half to even applied to the product would not give.
    QTest::newRow("1/20000 product rounds onto a half") << 1.0 / 20000 << Q_INT64_C(1);
    QTest::newRow("0.00025 product rounds onto an even half") << 0.00025 << Q_INT64_C(3);
    QTest::newRow("0.00035 product rounds onto an odd half") << 0.00035 << Q_INT64_C(3);
    QTest::newRow("0.12345 product rounds onto a half") << 0.12345 << Q_INT64_C(1235);
    // The product lies beyond 2^53, where doubles no longer hold every integer, yet its last digit
    // must still come out exact.
    QTest::newRow("product beyond a double's integers") << 6175113355574.612 << Q_INT64_C(61751133555746123);
}

void TestTextServices::currencyFromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, tenThousandths);
    QCOMPARE(text::Currency::fromDouble(value).tenThousandths, tenThousandths);
}

void TestTextServices::formatPercent_data()
{
    QTest::addColumn<qint64>("tenThousandths");
    QTest::addColumn<QString>("expected");

    // The percent is the stored ten-thousandths with a point before the last two digits, so 25000
    // (2.5) reads 250.00%; a zero whole part is dropped after the sign, as in -.67%.
    QTest::newRow("above a hundred percent") << Q_INT64_C(25000) << "250.00%";
    QTest::newRow("negative, no whole part") << Q_INT64_C(-67) << "-.67%";
    QTest::newRow("negative with whole part") << Q_INT64_C(-12345) << "-123.45%";
    // Both 64-bit extremes must format correctly, including the minimum, whose magnitude has no
    // positive qint64.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "92233720368547758.07%";
    QTest::newRow("lowest") << std::numeric_limits<qint64>::min() << "-92233720368547758.08%";
}

void TestTextServices::formatPercent()
{
    QFETCH(qint64, tenThousandths);
    QFETCH(QString, expected);
    QCOMPARE(text::formatPercent(text::Currency{tenThousandths}), expected);
}

void TestTextServices::format00_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    // Pads to at least two digits and never shortens longer numbers.
    QTest::newRow("one digit padded") << 7 << "07";
    QTest::newRow("two digits kept") << 12 << "12";
    QTest::newRow("zero padded") << 0 << "00";
    QTest::newRow("three digits kept") << 123 << "123";
}

void TestTextServices::format00()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(text::format00(value), expected);
}

void TestTextServices::timeFormats_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("hourMinute");
    QTest::addColumn<QString>("longTime");

    // formatHour gives the unpadded 24-hour hour, formatHourMinute the zero-padded 24-hour HH:mm,
    // and formatLongTime a 12-hour clock with seconds in which hour 0 reads 12 AM and hour 12
    // reads PM.
    QTest::newRow("morning") << QTime(7, 4, 55) << "7" << "07:04" << "7:04:55 AM";
    QTest::newRow("midnight") << QTime(0, 0, 0) << "0" << "00:00" << "12:00:00 AM";
    QTest::newRow("just past noon") << QTime(12, 0, 1) << "12" << "12:00" << "12:00:01 PM";
    QTest::newRow("late evening") << QTime(23, 33, 33) << "23" << "23:33" << "11:33:33 PM";
    QTest::newRow("last minute") << QTime(23, 59, 0) << "23" << "23:59" << "11:59:00 PM";
    QTest::newRow("last minute before noon") << QTime(11, 59, 59) << "11" << "11:59" << "11:59:59 AM";
}

void TestTextServices::timeFormats()
{
    QFETCH(QTime, time);
    QFETCH(QString, hour);
    QFETCH(QString, hourMinute);
    QFETCH(QString, longTime);
    QCOMPARE(text::formatHour(time), hour);
    QCOMPARE(text::formatHourMinute(time), hourMinute);
    QCOMPARE(text::formatLongTime(time), longTime);
}

void TestTextServices::weekday()
{
    // Full English day names are expected, not abbreviations.
    QCOMPARE(text::formatWeekday(QDate(2026, 12, 12)), QStringLiteral("Saturday"));
    QCOMPARE(text::formatWeekday(QDate(2026, 12, 14)), QStringLiteral("Monday"));
}

// The macro runs the tests under a QCoreApplication with no GUI; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestTextServices)
#include "tst_textservices.moc"
