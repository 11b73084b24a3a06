#include "modifier.h"

namespace modifier {

namespace {
bool signed_(const QString &t) { return t.startsWith(u'+') || t.startsWith(u'-'); }
} // namespace

bool acceptable(const QString &t)
{
    if (t.isEmpty())
        return true;
    if (signed_(t))
        return t.size() == 1 || text::toInt16(t.mid(1)).has_value();
    return text::toInt16(t).has_value();
}

bool read(const QString &t, RollerVariables &v)
{
    if (t.isEmpty()) {
        v.PendingModifier = 0;
        return true;
    }
    QString number = t;
    if (signed_(t)) {
        v.PendingSign = t.left(1);
        if (t.size() == 1) {
            v.PendingModifier = 0;
            return true;
        }
        number = t.mid(1);
    } else {
        v.PendingSign = QStringLiteral("+");
    }
    const auto m = text::toInt16(number);
    if (!m)
        return false;
    v.PendingModifier = *m;
    return true;
}

std::optional<QString> correct(RollerVariables &v, const QString &totalText)
{
    std::optional<QString> shown;
    if (!totalText.isEmpty()) {
        v.RunningTotal = reapplyModifier(v, text::toInt64(totalText).value_or(0));
        shown = text::fromInt(v.RunningTotal);
    } else {
        v.AppliedModifier = v.PendingModifier;
    }
    v.AppliedSign = v.PendingSign;
    return shown;
}

} // namespace modifier
