/*
 * Picks a summary sentence from the success and dice counts, then sets a ratio caption: the
 * success percentage, an encouragement, or none, so the label keeps its caption.
 */
#include "success/summary.h"

#include <QCoreApplication>

namespace summary {

// Example: S=3, D=4 takes the plural branch, then 3/4 = 0.75 goes through Currency and
// formatPercent into the ratio caption.
Result summarize(qint64 S, qint64 D)
{
    Result r;
    const QString s = text::fromInt(S);
    const QString d = text::fromInt(D);
    if (S == 1 && D == 1) {
        r.sentence = QCoreApplication::translate("summary", "You had %1 success out of %2 roll.").arg(s, d);
    } else if (S == 1) {
        r.sentence = QCoreApplication::translate("summary", "You had %1 success out of %2 rolls.").arg(s, d);
    } else if (S > 1) {
        r.sentence = QCoreApplication::translate("summary", "You had %1 successes out of %2 rolls.").arg(s, d);
    } else if (D == 1) {
        r.sentence = QCoreApplication::translate("summary", "You had no successes this time.");
        // One die with no success hides the ratio line and leaves its caption unset.
        r.ratioVisible = false;
    } else {
        // The ordinal rule knows no other endings: 21th, 4th.
        r.sentence = D == 2 ? QCoreApplication::translate("summary", "Your 2nd roll was also a failure.")
            : D == 3        ? QCoreApplication::translate("summary", "Your 3rd roll was also a failure.")
                            : QCoreApplication::translate("summary", "Your %1th roll was also a failure.").arg(d);
        // Reached when S is below 1 and D is not 1; this caption stays, since the ratio step below
        // needs S >= 1.
        r.ratioCaption = QCoreApplication::translate("summary", "(I hope you're not getting discourged)");
    }
    // No dice since the last clear: there is no ratio, and nothing divides by zero.
    if (D == 0)
        return r;
    if (S >= 1)
        r.ratioCaption = QCoreApplication::translate("summary", "Your success ratio is %1")
                             .arg(text::formatPercent(text::Currency::fromDouble(double(S) / double(D))));
    return r;
}

} // namespace summary
