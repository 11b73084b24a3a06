#include "ui/entryrules.h"

#include "ui/controls.h"
#include "platform/services.h"
#include "platform/textservices.h"

namespace entry {

namespace {
// A held whole number as text; nullopt when the text cannot be converted.
std::optional<QString> integerText(const QString &t)
{
    const auto v = text::toInt16(t);
    return v ? std::optional(text::fromInt(*v)) : std::nullopt;
}
} // namespace

std::function<bool(const QString &)> atLeast(int least)
{
    return [least](const QString &t) {
        const auto n = text::toInt16(t);
        return n && *n >= least;
    };
}

bool beyondInt16(const QString &t) { return text::isNumeric(t) && !text::toInt16(t); }

void rePromptInPlace(Dialogs &dialogs, const std::function<QString(const QString &)> &prompt,
                     const std::function<QString()> &current, const std::function<void(const QString &)> &write,
                     const std::function<bool(const QString &)> &accepts)
{
    while (!accepts(current()))
        write(dialogs.input(prompt(current()), current()));
}

void changeCheck(Dialogs &dialogs, const ChangeRow &row)
{
    const QString t = row.box->text();
    if (t.isEmpty()) {
        if (row.onEmpty)
            row.onEmpty();
        if (row.then)
            row.then();
        return;
    }
    if (!row.accepts(t)) {
        if (row.onRejected)
            row.onRejected(t);
        // The change check nested in the write of the accepted answer has
        // stored it and run the follow-up: nothing is left to do here.
        TextBox *box = row.box;
        const auto prompt = [&row](const QString &t) {
            const bool beyond = row.beyondRange ? row.beyondRange(t) : beyondInt16(t);
            return beyond && !row.rangePrompt.isEmpty() ? row.rangePrompt : row.prompt;
        };
        rePromptInPlace(
            dialogs, prompt, [box] { return box->text(); }, [box](const QString &a) { box->setText(a); },
            row.accepts);
        return;
    }
    if (row.store)
        row.store(t);
    if (row.then)
        row.then();
}

void leaveCheck(Dialogs &dialogs, const LeaveRow &row)
{
    const QString t = row.box->text();
    if (!text::isNumeric(t)) {
        if (row.unreadable == Unreadable::Ignore)
            return;
        row.box->setFocus();
        if (row.unreadable == Unreadable::FocusBackThenMessage)
            dialogs.message(row.message);
        return;
    }
    const auto hold = [&row](const QString &s) {
        return row.held == LeaveRow::AsInteger ? integerText(s) : std::optional(s);
    };
    std::optional<QString> held = hold(t);
    if (!held) // the change check keeps out what cannot be held
        return;
    QString prompt = row.prompt;
    while (!row.accepts(*held)) {
        // An answer that cannot be held keeps the value held before it; one
        // beyond 16 bits is told the range.
        const QString answer = dialogs.input(prompt, *held);
        const auto value = hold(answer);
        if (value)
            held = value;
        prompt = !value && beyondInt16(answer) && !row.rangePrompt.isEmpty() ? row.rangePrompt : row.prompt;
    }
    if (row.beforeWriteBack)
        row.beforeWriteBack(*held);
    row.box->setText(*held);
}

void attach(Dialogs &dialogs, std::span<const ChangeRow> changes, std::span<const LeaveRow> leaves)
{
    for (const ChangeRow &row : changes) {
        QObject::connect(row.box, &QLineEdit::textChanged, row.box,
                         [&dialogs, row] { changeCheck(dialogs, row); });
        QObject::connect(row.box, &TextBox::gotFocus, row.box, &selectFocusedText);
    }
    for (const LeaveRow &row : leaves)
        QObject::connect(row.box, &TextBox::lostFocus, row.box, [&dialogs, row] { leaveCheck(dialogs, row); });
}

} // namespace entry
