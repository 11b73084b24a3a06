// Text to a 16-bit integer: the reference's half-to-even rounding of the
// exact digits and its range; the same as toInt64 within the range; and the
// integer written back by fromInt reads as itself.

#include "fuzz/reference.h"
#include "platform/textservices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString t = reference::typed(data, size);
    const auto got = text::toInt16(t);
    const auto expected = reference::toInt16(t);

    reference::require(got.has_value() == expected.has_value(), "toInt16 has a value when the reference has", t);
    if (got)
        reference::require(*got == *expected && text::isNumeric(t), "toInt16 rounds as the reference", t);

    const auto wide = text::toInt64(t);
    const bool wideFits = wide && *wide >= -32768 && *wide <= 32767;
    reference::require(wideFits == got.has_value() && (!got || *wide == *got),
                       "toInt16 is toInt64 within 16 bits", t);

    if (got) {
        const QString written = text::fromInt(*got);
        reference::require(text::toInt16(written) == got, "fromInt reads back", t);
        reference::require(reference::plainInteger(written), "fromInt writes plain digits", t);
    }
    return 0;
}
