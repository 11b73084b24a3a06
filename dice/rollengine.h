#pragma once
// The roll engine shared by both rollers: the roller variables, the draw of
// one die, the re-roll of sixes, the die step with its success sorting, and
// the running total. No widgets: a roller hands in what its controls say
// through DieContext and gets the new list lines back in a DieOutput.
//
// Counters, sums and totals are 64-bit, so no session is long enough and no
// roll big enough to overflow them; what the user types stays 16-bit.

#include <QString>
#include <optional>

#include "platform/lines.h"
#include "platform/services.h"
#include "platform/textservices.h"

// The sign of a modifier. A modifier box that has never changed has none
// yet, which counts as not "+".
enum class Sign { Unset, Plus, Minus };

struct RollerVariables {
    qint64 dieValue = 0;
    qint64 diceDone = 0;
    qint16 diceToRoll = 0;
    qint64 rollSum = 0;
    qint64 runningTotal = 0;
    qint16 appliedModifier = 0; // counted in the shown total
    qint16 pendingModifier = 0; // read from the modifier box
    Sign appliedSign = Sign::Plus;
    Sign pendingSign = Sign::Unset;
    qint16 dieSides = 6;
    qint64 successes = 0; // since the results were last cleared
    qint64 diceTotal = 0; // dice rolled since the results were last cleared
};

// How a die is judged while the success test is on.
struct SuccessRule {
    std::optional<qint16> target; // the target box as a 16-bit integer
    bool greater = true;          // "Greater than target" selected
    bool less = false;            // "Less than target" selected
};

// What the roller's controls say; read afresh for every die.
class DieContext {
public:
    virtual bool rerollTicked() const = 0;
    virtual bool successTicked() const = 0;
    virtual SuccessRule successRule() const = 0;

protected:
    ~DieContext() = default;
};

// Where a roll's lines go, in order: the results, success and failure lists.
struct DieOutput {
    Lines &results, &successes, &failures;
};

// Lines of a roll kept apart from any list.
struct DieLists {
    Lines results, successes, failures;
    operator DieOutput() { return {results, successes, failures}; }
};

enum class Verdict { None, Success, Failure };

// A die equal to the target succeeds under either sense.
Verdict classify(qint64 value, const SuccessRule &rule);

// The values that succeed under a rule, from lowest to highest: what
// classify() calls a success, everything else a failure; none when it sorts
// no die at all.
struct SuccessRange {
    qint64 lowest, highest;
};
std::optional<SuccessRange> successRange(const SuccessRule &rule);

class RollEngine {
public:
    explicit RollEngine(RandomSource &random) : m_random(random) {}

    // Reseeds from the clock, then floor(sides * r) + 1 for a fraction r.
    qint64 draw(qint16 sides);
    // A first value of 6 gains further six-sided draws, without reseeding,
    // while they show 6: 6, 6, 2 gives 14.
    qint64 addRerolls(qint64 first);

    // One die: draw, re-roll sixes (when the box is ticked and, for a roller
    // that asks for it, only on six-sided dice), count, list and sort it.
    void dieStep(RollerVariables &v, const DieContext &ctx, DieOutput out, bool rerollOnlySixSided = false);

    // `count` die steps of dieSides (none for a count below 1), the same dice
    // as that many dieStep calls; their sum.
    qint64 dieSteps(RollerVariables &v, qint64 count, const DieContext &ctx, DieOutput out,
                    bool rerollOnlySixSided = false);

    // The single-size batch: `count` dice of dieSides, counted into
    // diceTotal before the first die.
    void batch(RollerVariables &v, qint16 count, const DieContext &ctx, DieOutput out);

private:
    RandomSource &m_random;
};

// Takes the applied modifier (with its sign) out of a shown total and puts
// the pending one (with its sign) in; the pending modifier becomes applied.
qint64 reapplyModifier(RollerVariables &v, qint64 shownTotal);

// The running-total update after a roll command: the new text of the total
// box, with the modifier counted once.
QString updateRunningTotal(RollerVariables &v, const QString &totalText);
