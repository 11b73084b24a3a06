#pragma once
// The success summary written after each roll while the success test is on:
// the sentence that counts successes against the dice rolled since the
// results were last cleared, and the ratio line or an encouragement.

#include <QString>
#include <optional>

#include "platform/textservices.h"

namespace summary {

struct Result {
    QString sentence;                     // caption of txtSuccess
    bool ratioVisible = true;             // lblRatio shown or hidden
    std::optional<QString> ratioCaption;  // nullopt: lblRatio keeps its caption
};

// S successes out of D dice.
Result summarize(qint64 successes, qint64 dice);

} // namespace summary
