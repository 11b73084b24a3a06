#include "platform/textservices.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace text {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Hand-written rather than a regular expression: a roll converts the target
// text once per die, and a regex match costs about a microsecond each.
std::optional<double> parse(const QString &s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && isBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    std::string core;
    bool digits = false;
    while (i < n && isDigit(s[i])) {
        core += char(s[i].unicode());
        digits = true;
        ++i;
    }
    if (i < n && s[i] == u'.') {
        core += '.';
        ++i;
        while (i < n && isDigit(s[i])) {
            core += char(s[i].unicode());
            digits = true;
            ++i;
        }
    }
    while (i < n && isBlank(s[i]))
        ++i;
    if (!digits || i != n)
        return std::nullopt;
    if (core.front() == '.')
        core.insert(core.begin(), '0');
    double v = 0;
    // from_chars, unlike strtod, does not depend on the C locale's decimal point.
    auto [end, ec] = std::from_chars(core.data(), core.data() + core.size(), v);
    if (ec == std::errc::result_out_of_range)
        v = HUGE_VAL;
    else if (ec != std::errc() || end != core.data() + core.size())
        return std::nullopt;
    return negative ? -v : v;
}

} // namespace

bool isNumeric(const QString &s) { return parse(s).has_value(); }

std::optional<double> toDouble(const QString &s) { return parse(s); }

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
    const auto v = parse(s);
    return v ? toInt16(*v) : std::nullopt;
}

std::optional<qint64> toInt64(const QString &s)
{
    const auto v = parse(s);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    const double r = std::nearbyint(*v);
    if (r < -9.0e15 || r > 9.0e15) // beyond this a double no longer holds every integer
        return std::nullopt;
    return qint64(r);
}

QString fromInt(qint64 v) { return QString::number(v); }

int ordinalCompare(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive); // UTF-16 code units
}

Currency Currency::fromDouble(double v)
{
    return Currency{qint64(std::nearbyint(v * 10000.0))};
}

QString format00(int v)
{
    return v < 0 ? QString::number(v) : QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString formatPercent(Currency c)
{
    // The percentage is the count of ten-thousandths divided by 100.
    const qint64 hundredths = c.tenThousandths;
    const bool negative = hundredths < 0;
    const qint64 a = negative ? -hundredths : hundredths;
    const qint64 whole = a / 100;
    const qint64 frac = a % 100;
    QString out = negative ? QStringLiteral("-") : QString();
    if (whole != 0)
        out += QString::number(whole);
    out += u'.' + QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0')) + u'%';
    return out;
}

QString formatWeekday(const QDate &d)
{
    return QLocale::system().dayName(d.dayOfWeek(), QLocale::LongFormat);
}

QString formatHour(const QTime &t) { return t.toString(u"H"); }

QString formatHourMinute(const QTime &t) { return t.toString(u"HH:mm"); }

QString formatLongTime(const QTime &t)
{
    // The locale's own morning and afternoon designators.
    return QLocale::system().toString(t, u"h:mm:ss AP");
}

} // namespace text
