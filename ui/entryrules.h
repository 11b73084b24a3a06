#pragma once
// The rules of the entry boxes, attached from one row per box and event.
//
// A change check runs on every change of a box's text, typed or written by
// the program, before the write returns. An empty text takes the row's empty
// rule; a text the row does not accept is asked for again in place: each
// answer is written into the box, whose change check runs nested and stores
// the value once a text passes.
//
// A leave check runs when the focus really leaves the box. It holds a value
// taken from the text (as a whole number, or the text itself), asks again
// with the held value as default until an answer passes, and writes the held
// value back once; the write raises the change check, which stores it.

#include <QString>
#include <functional>
#include <span>

class Dialogs;
class TextBox;

namespace entry {

struct ChangeRow {
    TextBox *box;
    // Judges the box's text; the in-place re-prompt ends on a text it accepts,
    // which for some rows is the empty text.
    std::function<bool(const QString &)> accepts;
    QString prompt;
    std::function<void()> onEmpty;                   // null: nothing happens
    std::function<void(const QString &)> store;      // the accepted text; null: none
    std::function<void()> then;                      // after onEmpty or store; null: none
    std::function<void(const QString &)> onRejected; // before asking again; null: none
    // Asked instead of the prompt for a number beyond what the box takes,
    // saying the range it takes; empty: the prompt.
    QString rangePrompt = {};
    // Which texts get the range prompt; null: numbers beyond 16 bits.
    std::function<bool(const QString &)> beyondRange = nullptr;
};

// What a leave check does with a text that is not numeric (the empty text
// included).
enum class Unreadable { Ignore, FocusBack, FocusBackThenMessage };

struct LeaveRow {
    TextBox *box;
    Unreadable unreadable;
    QString message; // with FocusBackThenMessage
    enum Held { AsInteger, AsText } held;
    std::function<bool(const QString &)> accepts; // judges what is held, as text
    QString prompt;
    std::function<void(const QString &)> beforeWriteBack; // null: none
    // Asked after an answer that is a number beyond 16 bits; empty: the prompt.
    QString rangePrompt = {};
};

// Connects each row to its box; every box of a change row also selects its
// whole text when it gets the focus.
void attach(Dialogs &dialogs, std::span<const ChangeRow> changes, std::span<const LeaveRow> leaves);

// The checks themselves, as attach runs them.
void changeCheck(Dialogs &dialogs, const ChangeRow &row);
void leaveCheck(Dialogs &dialogs, const LeaveRow &row);

// Passes a text that reads as a 16-bit number of at least `least`.
std::function<bool(const QString &)> atLeast(int least);

// A text that reads as a number but not as a 16-bit one (40000, a pasted
// 5000-digit count).
bool beyondInt16(const QString &t);

// Asks with `prompt(current())` (the current text as default) and writes each
// answer through `write` until `current()` passes `accepts`.
void rePromptInPlace(Dialogs &dialogs, const std::function<QString(const QString &)> &prompt,
                     const std::function<QString()> &current,
                     const std::function<void(const QString &)> &write,
                     const std::function<bool(const QString &)> &accepts);

} // namespace entry
