#include "platform/textservices.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace text {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A numeric text taken apart: its sign and the digits either side of the point.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Hand-written rather than a regular expression: a roll converts the target
// text once per die, and a regex match costs about a microsecond each.
std::optional<Decimal> parse(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    Decimal d;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        d.negative = s[i] == u'-';
        ++i;
    }
    while (i < n && isDigit(s[i]))
        d.whole += char(s[i++].unicode());
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && isDigit(s[i]))
            d.fraction += char(s[i++].unicode());
    }
    while (i < n && isBlank(s[i]))
        ++i;
    if ((d.whole.empty() && d.fraction.empty()) || i != n)
        return std::nullopt;
    return d;
}

double toDouble(const Decimal &d)
{
    const std::string core = (d.whole.empty() ? std::string("0") : d.whole) + '.' + d.fraction;
    double v = 0;
    // from_chars, unlike strtod, does not depend on the C locale's decimal
    // point. Out of range it leaves v alone: too large is infinite, and too
    // small (no digit but zeros before the point) rounds to zero.
    const auto [end, ec] = std::from_chars(core.data(), core.data() + core.size(), v);
    if (ec == std::errc::result_out_of_range)
        v = d.whole.find_first_not_of('0') == std::string::npos ? 0.0 : HUGE_VAL;
    return d.negative ? -v : v;
}

// Rounds the exact decimal value half to even, without going through a
// double, which would round first and lose the digits that break a tie;
// nullopt beyond qint64.
std::optional<qint64> roundToInt64(const Decimal &d)
{
    const auto significant = d.whole.find_first_not_of('0');
    quint64 magnitude = 0;
    if (significant != std::string::npos) {
        const char *first = d.whole.data() + significant;
        const char *last = d.whole.data() + d.whole.size();
        if (std::from_chars(first, last, magnitude).ec != std::errc())
            return std::nullopt; // beyond 64 bits
    }
    // The first fraction digit decides, except a 5 followed only by zeros:
    // that is the tie, which goes to the even neighbour.
    bool up = false;
    if (!d.fraction.empty()) {
        const char lead = d.fraction.front();
        const bool pastHalf = d.fraction.find_first_not_of('0', 1) != std::string::npos;
        up = lead > '5' || (lead == '5' && (pastHalf || magnitude % 2 == 1));
    }
    constexpr quint64 lowestMagnitude = quint64(1) << 63; // of qint64's minimum
    if (up && magnitude >= lowestMagnitude)
        return std::nullopt;
    magnitude += up;
    if (magnitude > (d.negative ? lowestMagnitude : lowestMagnitude - 1))
        return std::nullopt;
    // Modular since C++20: the lowest magnitude wraps to qint64's minimum.
    return d.negative ? qint64(0 - magnitude) : qint64(magnitude);
}

} // namespace

bool isNumeric(const QString &s) { return parse(s).has_value(); }

std::optional<double> toDouble(const QString &s)
{
    const auto d = parse(s);
    return d ? std::optional(toDouble(*d)) : std::nullopt;
}

std::optional<qint16> toInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v); // default rounding mode: half to even
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return qint16(r);
}

std::optional<qint16> toInt16(const QString &s)
{
    const auto d = parse(s);
    const auto v = d ? roundToInt64(*d) : std::nullopt;
    if (!v || *v < std::numeric_limits<qint16>::min() || *v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(*v);
}

std::optional<qint64> toInt64(const QString &s)
{
    const auto d = parse(s);
    return d ? roundToInt64(*d) : std::nullopt;
}

QString fromInt(qint64 v) { return QString::number(v); }

int ordinalCompare(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive); // UTF-16 code units
}

Currency Currency::fromDouble(double v)
{
    // The product rounded to a double can land on a half that the exact
    // product is only near (0.00005 * 10 000 is a shade above 0.5). fma gives
    // the rounding error exactly, and the error decides such ties.
    const double product = v * 10000.0;
    const double error = std::fma(v, 10000.0, -product);
    constexpr double integersOnly = 4503599627370496.0; // 2^52: no halves above
    if (std::fabs(product) >= integersOnly) // product is whole, error is small
        return Currency{qint64(product) + qint64(std::nearbyint(error))};
    if (std::fabs(product - std::trunc(product)) == 0.5 && error != 0)
        return Currency{qint64(error > 0 ? product + 0.5 : product - 0.5)};
    return Currency{qint64(std::nearbyint(product))};
}

QString format00(int v)
{
    return v < 0 ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString formatPercent(Currency c)
{
    // The percentage is the count of ten-thousandths divided by 100. The
    // magnitude is unsigned so that the lowest count has one too.
    const bool negative = c.tenThousandths < 0;
    const quint64 hundredths = negative ? 0 - quint64(c.tenThousandths) : quint64(c.tenThousandths);
    const quint64 whole = hundredths / 100;
    const int frac = int(hundredths % 100);
    QString out = negative ? QStringLiteral("-") : QString();
    if (whole != 0)
        out += QString::number(whole);
    out += u'.' + QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0')) + u'%';
    return out;
}

QString formatWeekday(const QDate &d)
{
    return QLocale().dayName(d.dayOfWeek(), QLocale::LongFormat);
}

QString formatHour(const QTime &t) { return t.toString(u"H"); }

QString formatHourMinute(const QTime &t) { return t.toString(u"HH:mm"); }

QString formatLongTime(const QTime &t)
{
    // The locale's own morning and afternoon designators.
    return QLocale().toString(t, u"h:mm:ss AP");
}

} // namespace text
