#pragma once
// The rules of the numeric entry boxes: their tests, the in-place re-prompt
// (the answer goes into the box, whose change check runs nested) and the
// held re-prompt (answers are held until one passes, then written once).
// No widgets: a box is reached through its text and its setter.

#include <QString>
#include <functional>

#include "services.h"

namespace entry {

// A numeric text whose value, rounded half to even, fits 16 bits.
bool isInt16(const QString &t);
// The count boxes' change test: ordinally greater than "0" and a 16-bit number.
bool countAccepts(const QString &t);

// Asks with `prompt` (the box's text as default) and writes each answer into
// the box until the box's text passes `test`.
void rePromptInPlace(Dialogs &dialogs, const QString &prompt,
                     const std::function<QString()> &boxText,
                     const std::function<void(const QString &)> &writeBox,
                     const std::function<bool(const QString &)> &test);

// The same on a text box (anything with text() and setText()).
template <class Box>
void rePromptInPlace(Dialogs &dialogs, const QString &prompt, Box *box,
                     const std::function<bool(const QString &)> &test)
{
    rePromptInPlace(
        dialogs, prompt, [box] { return box->text(); },
        [box](const QString &t) { box->setText(t); }, test);
}

// Asks with `prompt` until an answer converts to a 16-bit integer that
// passes `test`. An empty, non-numeric or out-of-range answer fails, and the
// prompt comes again with the value held before it as default.
qint16 heldRePrompt(Dialogs &dialogs, const QString &prompt, qint16 held,
                    const std::function<bool(qint16)> &test);

} // namespace entry
