#include "dice/rollengine.h"

#include <cmath>

namespace {
// The whole part rounding down, written out: std::floor is a library call
// here, and a roll takes it for every die.
inline qint64 floorOf(double x)
{
    const auto i = qint64(x);
    return double(i) > x ? i - 1 : i;
}
} // namespace

Verdict classify(qint64 value, const SuccessRule &rule)
{
    if (!rule.target)
        return Verdict::None;
    const qint64 t = *rule.target;
    // Both tests run in this order; the options exclude each other.
    Verdict v = Verdict::None;
    if (rule.greater)
        v = value >= t ? Verdict::Success : Verdict::Failure;
    if (rule.less)
        v = value <= t ? Verdict::Success : Verdict::Failure;
    return v;
}

qint64 RollEngine::draw(qint16 sides)
{
    m_random.reseedFromClock();
    const float r = m_random.next();
    // The product of two single-precision values is exact in double.
    return floorOf(double(float(sides)) * double(r) + 1.0);
}

qint64 RollEngine::addRerolls(qint64 first)
{
    if (first != 6)
        return first;
    qint64 sum = 6;
    qint64 value = 6;
    while (value == 6) {
        value = floorOf(6.0 * double(m_random.next()) + 1.0);
        sum += value;
    }
    return sum;
}

void RollEngine::dieStep(RollerVariables &v, const DieContext &ctx, DieLists &out,
                         bool rerollOnlySixSided)
{
    v.dieValue = draw(v.dieSides);
    if (v.dieValue == 6 && ctx.rerollTicked() && (!rerollOnlySixSided || v.dieSides == 6))
        v.dieValue = addRerolls(v.dieValue);
    v.rollSum += v.dieValue;
    v.diceDone += 1;
    out.results.addNumber(v.dieValue);
    if (!ctx.successTicked())
        return;
    switch (classify(v.dieValue, ctx.successRule())) {
    case Verdict::Success:
        out.successes.addNumber(v.dieValue);
        v.successes += 1;
        break;
    case Verdict::Failure:
        out.failures.addNumber(v.dieValue);
        break;
    case Verdict::None:
        break;
    }
}

void RollEngine::batch(RollerVariables &v, qint16 count, const DieContext &ctx, DieLists &out)
{
    v.rollSum = 0;
    v.diceDone = 0;
    v.diceToRoll = count;
    v.diceTotal += v.diceToRoll;
    // A negative count (which no count box accepts) rolls nothing.
    while (v.diceDone < v.diceToRoll)
        dieStep(v, ctx, out);
}

qint64 reapplyModifier(RollerVariables &v, qint64 shownTotal)
{
    const qint64 out = v.appliedSign == Sign::Plus ? -qint64(v.appliedModifier) : qint64(v.appliedModifier);
    v.appliedModifier = v.pendingModifier;
    const qint64 in = v.pendingSign == Sign::Plus ? qint64(v.appliedModifier) : -qint64(v.appliedModifier);
    return shownTotal + out + in;
}

QString updateRunningTotal(RollerVariables &v, const QString &totalText)
{
    if (totalText.isEmpty()) {
        const bool plus = v.pendingSign == Sign::Plus;
        return text::fromInt(plus ? v.rollSum + v.appliedModifier : v.rollSum - v.appliedModifier);
    }
    v.runningTotal = reapplyModifier(v, text::toInt64(totalText).value_or(0)) + v.rollSum;
    return text::fromInt(v.runningTotal);
}
