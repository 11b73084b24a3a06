#include "dice/rollengine.h"

#include <cmath>
#include <limits>

#include "platform/systemservices.h"

namespace {
// The whole part rounding down, written out: std::floor is a library call
// here, and a roll takes it for every die.
inline qint64 floorOf(double x)
{
    const auto i = qint64(x);
    return double(i) > x ? i - 1 : i;
}

// floor(s * r) + 1 for a die of s sides (s in single precision, exact for
// every 16-bit value, as a double) and a fraction r: the product of two
// single-precision values is exact in double.
inline qint64 face(double sides, float r) { return floorOf(sides * double(r) + 1.0); }

template <class Source> qint64 rerolled(Source &random)
{
    qint64 sum = 6;
    qint64 value = 6;
    while (value == 6) {
        value = face(6.0, random.next());
        sum += value;
    }
    return sum;
}

// Dice as die steps draw them, into `to`: a reseed from the clock before
// each die, none before a re-roll. Compiled for the one generator the
// program rolls with as well, whose calls then cost nothing.
template <class Source> void drawDice(Source &random, qint16 sides, bool rerollSixes, qint32 *to, qsizetype n)
{
    const double s = double(float(sides));
    for (qsizetype i = 0; i < n; ++i) {
        random.reseedFromClock();
        qint64 value = face(s, random.next());
        if (rerollSixes && value == 6)
            value = rerolled(random);
        // A die, even a re-rolled six, stays far below 2^31 (platform/lines.h).
        to[i] = qint32(value);
    }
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

std::optional<SuccessRange> successRange(const SuccessRule &rule)
{
    if (!rule.target || (!rule.greater && !rule.less))
        return std::nullopt;
    constexpr qint64 any = std::numeric_limits<qint64>::max();
    // As classify(): the "less" test runs last and has the last word.
    if (rule.less)
        return SuccessRange{-any, *rule.target};
    return SuccessRange{*rule.target, any};
}

qint64 RollEngine::draw(qint16 sides)
{
    m_random.reseedFromClock();
    return face(double(float(sides)), m_random.next());
}

qint64 RollEngine::addRerolls(qint64 first)
{
    return first == 6 ? rerolled(m_random) : first;
}

void RollEngine::dieStep(RollerVariables &v, const DieContext &ctx, DieOutput out, bool rerollOnlySixSided)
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

qint64 RollEngine::dieSteps(RollerVariables &v, qint64 count, const DieContext &ctx, DieOutput out,
                            bool rerollOnlySixSided)
{
    if (count < 1)
        return 0;
    // The controls are read once: a roll runs to its end without yielding,
    // so no click or key can change them between two dice.
    const bool rerollSixes = ctx.rerollTicked() && (!rerollOnlySixSided || v.dieSides == 6);
    const std::optional<SuccessRange> sorted =
        ctx.successTicked() ? successRange(ctx.successRule()) : std::nullopt;
    auto *mixing = dynamic_cast<MixingRandom *>(&m_random);
    qint64 sum = 0;
    out.results.appendNumbers(count, [&](qint32 *to, qsizetype n) {
        if (mixing)
            drawDice(*mixing, v.dieSides, rerollSixes, to, n);
        else
            drawDice(m_random, v.dieSides, rerollSixes, to, n);
        for (qsizetype i = 0; i < n; ++i)
            sum += to[i];
        v.dieValue = to[n - 1];
        if (sorted) {
            for (qsizetype i = 0; i < n; ++i) {
                if (to[i] >= sorted->lowest && to[i] <= sorted->highest) {
                    out.successes.addNumber(to[i]);
                    v.successes += 1;
                } else {
                    out.failures.addNumber(to[i]);
                }
            }
        }
    });
    v.rollSum += sum;
    v.diceDone += count;
    return sum;
}

void RollEngine::batch(RollerVariables &v, qint16 count, const DieContext &ctx, DieOutput out)
{
    v.rollSum = 0;
    v.diceDone = 0;
    v.diceToRoll = count;
    v.diceTotal += v.diceToRoll;
    // A negative count (which no count box accepts) rolls nothing.
    dieSteps(v, v.diceToRoll, ctx, out);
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
