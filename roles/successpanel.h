#pragma once
// The success test window, as the rollers reach it: the rule every die is
// judged by, the lists the dice go into and the summary after a roll.

#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "platform/lines.h"

class SuccessPanel {
public:
    virtual void showWindow() = 0;
    virtual void hideWindow() = 0;
    // The success box was ticked: the window shows and the focus goes into
    // the target box.
    virtual void showForTest() = 0;

    // Read afresh for every die: the target box as a 16-bit number (nullopt
    // when it holds none) and which sense is selected.
    virtual std::optional<qint16> target() const = 0;
    virtual bool greaterSelected() const = 0;
    virtual bool lessSelected() const = 0;
    virtual bool targetEmpty() const = 0;
    virtual void focusTarget() = 0;

    virtual void addDice(const Lines &successes, const Lines &failures) = 0;
    // How many more dice both lists take, each die as if it went to either.
    virtual qint64 roomForDice() const = 0;
    // The sentence and ratio for `successes` out of `dice` since the last clear.
    virtual void showSummary(qint64 successes, qint64 dice) = 0;
    // The sentence and, while it shows, the ratio line, as they read.
    virtual QStringList shownSummary() const = 0;
    // Clear Results on a roller whose success box is ticked.
    virtual void clearResults() = 0;

protected:
    ~SuccessPanel() = default;
};
