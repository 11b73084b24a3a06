#pragma once
// Text, number and time services: the conversions and formats every window
// uses, with the classic rules (half-to-even rounding, ordinal comparison).
// No widgets here.

#include <QString>
#include <QDate>
#include <QTime>
#include <optional>

namespace text {

// True when the whole text reads as a number: blanks around, an optional
// sign, digits with an optional decimal part ("5", "-3", " 2.5 ", ".5", "5.").
// False for the empty text, a lone sign or point, exponents and letters.
bool isNumeric(const QString &s);

// The number a numeric text stands for, rounded to the nearest double (to
// infinity beyond the largest, to zero below the smallest); nullopt when it
// is not numeric.
std::optional<double> toDouble(const QString &s);

// Floating point to a 16-bit integer, rounding half to even; nullopt outside
// -32768..32767 (after rounding) or for a value that is not finite.
std::optional<qint16> toInt16(double v);

// Text to a 16-bit integer, rounding the exact decimal value half to even
// ("2.5" is 2, "2.5000000000000000001" is 3); nullopt for a text that is not
// numeric or a value outside -32768..32767 after rounding. Any number of
// digits is read.
std::optional<qint16> toInt16(const QString &s);

// Text to a 64-bit integer, rounding the exact decimal value half to even;
// nullopt for a text that is not numeric or a value outside qint64's range
// after rounding. Used for the total box, which can show any total the
// program has written.
std::optional<qint64> toInt64(const QString &s);

// Integer to text: no leading zeros or blanks, "-" for negatives.
QString fromInt(qint64 v);

// Ordinal comparison by character codes: <0, 0, >0. A text is greater than
// any proper prefix of it.
int ordinalCompare(const QString &a, const QString &b);

// Currency: a 64-bit count of ten-thousandths.
struct Currency {
    qint64 tenThousandths = 0;
    // Multiplies by 10 000 and rounds the exact product half to even. v must
    // be finite with a product inside qint64 (|v| below about 9.2e14).
    static Currency fromDouble(double v);
    friend bool operator==(Currency, Currency) = default;
};

// "00": at least two digits, leading zero.
QString format00(int v);
// "##.00%": the value times 100 with two decimals, no digit before the point
// when the whole part is 0, then "%". Exact for a currency value.
QString formatPercent(Currency c);
// "dddd": the weekday name in the default locale's language: the system's,
// where nothing set another (the help-picture tool sets the one it pictures).
QString formatWeekday(const QDate &d);
// "h": the hour 0..23 without leading zero.
QString formatHour(const QTime &t);
// "hh:mm": two-digit 24-hour hour and minute.
QString formatHourMinute(const QTime &t);
// "h:mm:ss AMPM": 12-hour hour, two-digit minutes and seconds, a blank and
// the default locale's morning or afternoon designator.
QString formatLongTime(const QTime &t);

} // namespace text
