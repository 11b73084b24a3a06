// The modifier box: modifier::acceptable and modifier::read against the
// box's rules, read with the reference: the empty text is 0 with the sign
// kept; a leading + or - is the sign, alone it reads as 0, otherwise the
// rest must be a 16-bit number (which may carry its own sign), except that a
// - before a rest of 32768 is the value -32768, read as sign + and -32768;
// any other text is sign + and must itself be a 16-bit number. read's answer
// is acceptable's, and a text's own sign is taken even when the rest fails.

#include "dice/modifier.h"
#include "fuzz/reference.h"

namespace {

// The only lines that know how RollerVariables holds the pending sign and
// modifier.
char pendingSign(const RollerVariables &v)
{
    return v.pendingSign == Sign::Plus ? '+' : v.pendingSign == Sign::Minus ? '-' : '?';
}
void setPendingSign(RollerVariables &v, char sign) { v.pendingSign = sign == '+' ? Sign::Plus : Sign::Minus; }
qint16 pendingModifier(const RollerVariables &v) { return v.pendingModifier; }
void setPendingModifier(RollerVariables &v, qint16 m) { v.pendingModifier = m; }

struct Reading {
    bool ok = false;
    std::optional<char> sign; // nullopt: kept as it was
    qint16 modifier = 0;
};

Reading expectedReading(const QString &t)
{
    if (t.isEmpty())
        return {true, std::nullopt, 0};
    const QChar first = t.front();
    if (first == u'+' || first == u'-') {
        const char sign = char(first.unicode());
        if (t.size() == 1)
            return {true, sign, 0};
        const auto m = reference::toInt16(t.mid(1));
        if (!m && sign == '-' && reference::toInt64(t.mid(1)) == 32768)
            return {true, '+', qint16(-32768)};
        return {m.has_value(), sign, qint16(m.value_or(0))};
    }
    const auto m = reference::toInt16(t);
    return {m.has_value(), '+', qint16(m.value_or(0))};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString t = reference::typed(data, size);
    const Reading expected = expectedReading(t);
    reference::require(modifier::acceptable(t) == expected.ok, "acceptable follows the rules", t);

    // From either sign, so that a kept sign and a taken one differ.
    for (const char before : {'+', '-'}) {
        RollerVariables v;
        setPendingSign(v, before);
        setPendingModifier(v, 777);
        reference::require(modifier::read(t, v) == expected.ok, "read answers as acceptable", t);
        const bool textSigned = !t.isEmpty() && (t.front() == u'+' || t.front() == u'-');
        if (expected.ok || textSigned)
            reference::require(pendingSign(v) == expected.sign.value_or(before), "read takes the sign", t);
        if (expected.ok)
            reference::require(pendingModifier(v) == expected.modifier, "read takes the modifier", t);
    }
    return 0;
}
