// Currency::fromDouble: the count of ten-thousandths is the exact product
// v * 10 000 rounded half to even, worked out here in 128-bit integers from
// the double's own bits. Values come as the summary makes them (a count of
// successes over a count of dice), as a typed number, or as any double in
// the currency's range.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>

#include "fuzz/reference.h"
#include "platform/textservices.h"

namespace {

// v = m * 2^e exactly, m < 2^53; then m * 10 000 * 2^e, rounded half to even.
qint64 exactTenThousandths(double v)
{
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent); // [0.5, 1)
    const auto m = static_cast<unsigned __int128>(std::ldexp(fraction, 53));
    const int e = exponent - 53;
    const unsigned __int128 product = m * 10000u; // < 2^67
    unsigned __int128 rounded = 0;
    if (e >= 0) {
        rounded = product << e; // the range keeps this below 2^63
    } else if (-e < 100) {
        const int s = -e;
        const unsigned __int128 one = 1;
        const unsigned __int128 quotient = product >> s;
        const unsigned __int128 remainder = product & ((one << s) - 1);
        const unsigned __int128 half = one << (s - 1);
        const bool up = remainder > half || (remainder == half && (quotient & 1) == 1);
        rounded = quotient + (up ? 1 : 0);
    } // else below 2^67 / 2^100: rounds to 0
    const auto magnitude = static_cast<qint64>(rounded);
    return v < 0 ? -magnitude : magnitude;
}

double pickValue(FuzzedDataProvider &in)
{
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {
        const auto dice = in.ConsumeIntegralInRange<qint64>(1, std::numeric_limits<qint64>::max());
        const auto successes = in.ConsumeIntegralInRange<qint64>(0, dice);
        return double(successes) / double(dice);
    }
    case 1:
        return text::toDouble(QString::fromStdString(in.ConsumeRemainingBytesAsString())).value_or(0.0);
    default:
        return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const double v = pickValue(in);
    // fromDouble's range: finite, with the product inside qint64.
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e14)
        return 0;
    const QString shown = QString::number(v, 'g', 17);
    const text::Currency c = text::Currency::fromDouble(v);
    reference::require(c.tenThousandths == exactTenThousandths(v),
                       "fromDouble rounds the exact product half to even", shown);
    return 0;
}
