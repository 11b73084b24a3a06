// The numeric test and the text's value: isNumeric and toDouble agree with
// the reference grammar, and the value is the correctly rounded double of
// the exact digits (glibc's strtod, itself correctly rounding, reads them).

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz/reference.h"
#include "platform/textservices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString t = reference::typed(data, size);
    const auto expected = reference::read(t);
    const bool numeric = text::isNumeric(t);
    const auto value = text::toDouble(t);

    reference::require(numeric == expected.has_value(), "isNumeric follows the grammar", t);
    reference::require(value.has_value() == numeric, "toDouble has a value when numeric", t);
    if (!expected)
        return 0;

    const std::string digits = (expected->negative ? "-" : "") + (expected->whole.empty() ? "0" : expected->whole)
        + "." + (expected->fraction.empty() ? "0" : expected->fraction);
    const double nearest = std::strtod(digits.c_str(), nullptr);
    // Bit for bit, so that the sign of a zero and infinities count too.
    reference::require(std::memcmp(&nearest, &*value, sizeof nearest) == 0,
                       "toDouble is the nearest double", t);
    return 0;
}
