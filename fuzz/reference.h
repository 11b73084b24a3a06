#pragma once
// A slow second reading of numeric texts for the fuzz targets to hold the
// program against. It is written apart from text::parse on purpose: strips,
// splits and whole-string checks instead of one pass, and it rounds and
// range-checks on decimal digit strings, so a slip in one is unlikely to be
// repeated in the other.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// Stops the run with the failing input shown; libFuzzer saves it as a crash.
inline void require(bool ok, const char *property, const QString &input)
{
    if (ok)
        return;
    std::fprintf(stderr, "property broken: %s\ninput: \"%s\"\n", property,
                 input.toUtf8().constData());
    std::abort();
}

// The fuzzer's bytes as the text a player typed: UTF-8, so that ASCII is
// cheap to reach while any other character still can be.
inline QString typed(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A number as decimal digits: the whole part without leading zeros (empty
// for 0) and the fraction without trailing zeros.
struct Number {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

inline bool allDigits(std::u16string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

inline std::string narrow(std::u16string_view digits)
{
    return std::string(digits.begin(), digits.end());
}

// Blanks (space, tab) around, an optional sign, digits with an optional
// decimal part; at least one digit either side of the point.
inline std::optional<Number> read(const QString &text)
{
    const std::u16string all = text.toStdU16String();
    std::u16string_view t = all;
    const auto first = t.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos)
        return std::nullopt;
    t = t.substr(first, t.find_last_not_of(u" \t") - first + 1);
    Number n;
    if (t.front() == u'+' || t.front() == u'-') {
        n.negative = t.front() == u'-';
        t.remove_prefix(1);
    }
    const auto point = t.find(u'.');
    const std::u16string_view whole = t.substr(0, point);
    const std::u16string_view fraction =
        point == std::u16string_view::npos ? std::u16string_view() : t.substr(point + 1);
    if (!allDigits(whole) || !allDigits(fraction) || (whole.empty() && fraction.empty()))
        return std::nullopt;
    n.whole = narrow(whole);
    n.whole.erase(0, n.whole.find_first_not_of('0'));
    n.fraction = narrow(fraction);
    n.fraction.erase(n.fraction.find_last_not_of('0') + 1);
    return n;
}

// An integer as fromInt should write it: "-" for negatives, no leading zeros.
inline bool plainInteger(const QString &written)
{
    const auto n = read(written);
    if (!n || !n->fraction.empty())
        return false;
    const std::string digits = n->whole.empty() ? "0" : n->whole;
    return written.toStdString() == (n->negative ? "-" : "") + digits
        && !(n->negative && n->whole.empty());
}

// Compares two magnitudes given as digits without leading zeros.
inline int compareDigits(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// The magnitude rounded half to even, as digits ("0" for zero): the fraction
// is held against "5" as a string, which decides below, at or past the half
// however many digits follow.
inline std::string roundedMagnitude(const Number &n)
{
    std::string m = n.whole.empty() ? std::string("0") : n.whole;
    const int half = n.fraction.empty() ? -1 : n.fraction.compare("5");
    const bool odd = (m.back() - '0') % 2 == 1;
    if (half > 0 || (half == 0 && odd)) {
        auto i = m.size();
        while (i > 0 && m[i - 1] == '9')
            m[--i] = '0';
        if (i == 0)
            m.insert(m.begin(), '1');
        else
            ++m[i - 1];
    }
    return m;
}

// The rounded value when it lies within [-lowest, highest] (given as digits),
// as a signed 64-bit integer.
inline std::optional<std::int64_t> roundedWithin(const Number &n, const std::string &lowest,
                                                 const std::string &highest)
{
    const std::string m = roundedMagnitude(n);
    if (compareDigits(m, n.negative ? lowest : highest) > 0)
        return std::nullopt;
    std::uint64_t u = 0;
    for (char c : m)
        u = u * 10 + std::uint64_t(c - '0');
    return n.negative ? std::int64_t(0 - u) : std::int64_t(u);
}

inline std::optional<std::int64_t> toInt16(const QString &text)
{
    const auto n = read(text);
    return n ? roundedWithin(*n, "32768", "32767") : std::nullopt;
}

inline std::optional<std::int64_t> toInt64(const QString &text)
{
    const auto n = read(text);
    return n ? roundedWithin(*n, "9223372036854775808", "9223372036854775807") : std::nullopt;
}

} // namespace reference
