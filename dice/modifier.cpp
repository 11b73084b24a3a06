/*
 * Reads the modifier box into the pending sign and modifier of RollerVariables; correct later
 * moves the pending values into the applied ones and redoes the shown total when there is one.
 */
#include "dice/modifier.h"

namespace modifier {

namespace {
bool signed_(const QString &t) { return t.startsWith(u'+') || t.startsWith(u'-'); }

// "-32768": a minus sign before the one number its rest cannot hold as 16
// bits. The text is the 16-bit value -32768 the prompt offers, read as
// " -32768" and "+-32768" read it: sign "+" and modifier -32768.
bool lowestBySign(const QString &t) { return t.startsWith(u'-') && text::toInt64(t.mid(1)) == 32768; }
} // namespace

bool acceptable(const QString &t)
{
    if (t.isEmpty())
        return true;
    if (signed_(t))
        return t.size() == 1 || text::toInt16(t.mid(1)).has_value() || lowestBySign(t);
    return text::toInt16(t).has_value();
}

bool beyondRange(const QString &t)
{
    if (lowestBySign(t))
        return false;
    const QString number = signed_(t) ? t.mid(1) : t;
    return text::isNumeric(number) && !text::toInt16(number);
}

bool read(const QString &t, RollerVariables &v)
{
    if (t.isEmpty()) {
        // An empty box zeroes the modifier but keeps the pending sign as it was.
        v.pendingModifier = 0;
        return true;
    }
    if (lowestBySign(t)) {
        v.pendingSign = Sign::Plus;
        v.pendingModifier = -32768;
        return true;
    }
    QString number = t;
    if (signed_(t)) {
        v.pendingSign = t.startsWith(u'+') ? Sign::Plus : Sign::Minus;
        // A lone "+" or "-" reads as zero with that sign, so typing can begin with the sign.
        if (t.size() == 1) {
            v.pendingModifier = 0;
            return true;
        }
        number = t.mid(1);
    } else {
        v.pendingSign = Sign::Plus;
    }
    const auto m = text::toInt16(number);
    if (!m)
        return false;
    v.pendingModifier = *m;
    return true;
}

std::optional<QString> correct(RollerVariables &v, const QString &totalText)
{
    std::optional<QString> shown;
    if (!totalText.isEmpty()) {
        // A total that does not convert is corrected as if it were 0.
        v.runningTotal = reapplyModifier(v, text::toInt64(totalText).value_or(0));
        shown = text::fromInt(v.runningTotal);
    } else {
        v.appliedModifier = v.pendingModifier;
    }
    // The sign is applied on both paths.
    v.appliedSign = v.pendingSign;
    return shown;
}

} // namespace modifier
