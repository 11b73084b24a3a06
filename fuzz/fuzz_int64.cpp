// Text to a 64-bit integer: the reference's half-to-even rounding of the
// exact digits over qint64's whole range, and the integer written back by
// fromInt reads as itself.

#include "fuzz/reference.h"
#include "platform/textservices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString t = reference::typed(data, size);
    const auto got = text::toInt64(t);
    const auto expected = reference::toInt64(t);

    reference::require(got.has_value() == expected.has_value(), "toInt64 has a value when the reference has", t);
    if (!got)
        return 0;
    reference::require(*got == *expected, "toInt64 rounds as the reference", t);
    const QString written = text::fromInt(*got);
    reference::require(text::toInt64(written) == got, "fromInt reads back", t);
    reference::require(reference::plainInteger(written), "fromInt writes plain digits", t);
    return 0;
}
