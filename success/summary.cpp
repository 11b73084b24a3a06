#include "success/summary.h"

namespace summary {

Result summarize(qint64 S, qint64 D)
{
    Result r;
    const QString s = text::fromInt(S);
    const QString d = text::fromInt(D);
    if (S == 1 && D == 1) {
        r.sentence = QStringLiteral("You had ") + s + QStringLiteral(" success out of ") + d + QStringLiteral(" roll.");
    } else if (S == 1) {
        r.sentence = QStringLiteral("You had ") + s + QStringLiteral(" success out of ") + d + QStringLiteral(" rolls.");
    } else if (S > 1) {
        r.sentence = QStringLiteral("You had ") + s + QStringLiteral(" successes out of ") + d + QStringLiteral(" rolls.");
    } else if (D == 1) {
        r.sentence = QStringLiteral("You had no successes this time.");
        r.ratioVisible = false;
    } else {
        // The ordinal rule knows no other endings: 21th, 4th.
        const QString ordinal = D == 2 ? QStringLiteral(" 2nd ")
            : D == 3                   ? QStringLiteral(" 3rd ")
                                       : QStringLiteral(" ") + d + QStringLiteral("th ");
        r.sentence = QStringLiteral("Your") + ordinal + QStringLiteral("roll was also a failure.");
        r.ratioCaption = QStringLiteral("(I hope you're not getting discourged)");
    }
    // No dice since the last clear: there is no ratio, and nothing divides by zero.
    if (D == 0)
        return r;
    if (S >= 1)
        r.ratioCaption = QStringLiteral("Your success ratio is ")
            + text::formatPercent(text::Currency::fromDouble(double(S) / double(D)));
    return r;
}

} // namespace summary
