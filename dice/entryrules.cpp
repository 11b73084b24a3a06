/*
 * Tests and re-prompt loops for the numeric entry boxes; each loop ends only when its test passes,
 * however the player answers.
 */
#include "entryrules.h"

#include "textservices.h"

namespace entry {

bool isInt16(const QString &t) { return text::toInt16(t).has_value(); }

bool countAccepts(const QString &t)
{
    return text::ordinalCompare(t, QStringLiteral("0")) > 0 && isInt16(t);
}

void rePromptInPlace(Dialogs &dialogs, const QString &prompt,
                     const std::function<QString()> &boxText,
                     const std::function<void(const QString &)> &writeBox,
                     const std::function<bool(const QString &)> &test)
{
    while (!test(boxText()))
        writeBox(dialogs.input(prompt, boxText()));
}

qint16 heldRePrompt(Dialogs &dialogs, const QString &prompt, qint16 held,
                    const std::function<bool(qint16)> &test)
{
    while (!test(held)) {
        // An answer that does not convert leaves held unchanged, so the next prompt offers the
        // same default.
        if (const auto answer = text::toInt16(dialogs.input(prompt, text::fromInt(held))))
            held = *answer;
    }
    return held;
}

} // namespace entry
