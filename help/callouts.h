/*
 * Holds the spoken description of each help picture as one flat table, with the rows of each
 * picture file kept together. Each row ties a translatable text to one part of that picture or to
 * its title. calloutText looks up a single row by picture and part, and pictureDescription joins
 * every non-title row of one picture in table order. Both translate in the help context when
 * called, so each text must be marked in that same context or the lookup returns the source text.
 * Nothing here holds state: the table is constexpr and the functions only scan it.
 */
#pragma once
// What each help picture says, in reading order: its title, then its
// callouts, each with the part of the window it explains. No widgets: the
// program that draws the pictures writes these texts, and a picture page
// gives them to assistive technology, so the two never drift apart.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace help {

// One row of the table. All three pointers point to string literals with static lifetime, which
// lets the table be constexpr.
struct Callout {
    const char *picture; // the picture's file
    // The title row is fetched by calloutText(file, "title") and skipped by pictureDescription.
    const char *part;    // "title", or the part the callout points at
    // The untranslated source text. QT_TRANSLATE_NOOP only records it for the translation tools,
    // so readers must pass it through QCoreApplication::translate with the help context.
    const char *text;
};

// Rows of one picture stay together and in reading order, because pictureDescription joins them in
// table order. If a picture and part pair appears twice, calloutText returns the first. For
// example, mainpic.png has fourteen rows: its title and thirteen callouts.
inline constexpr Callout callouts[] = {
    {"mainpic.png", "title", QT_TRANSLATE_NOOP("help", "The Main Form: one size of die per roll")},
    {"mainpic.png", "mnuAction",
     QT_TRANSLATE_NOOP("help", "The menu bar: Action rolls, clears and resets; Options chooses the roller and shows the clock; Help "
     "brings you here.")},
    {"mainpic.png", "opt4", QT_TRANSLATE_NOOP("help", "The size of the dice: 4, 6, 8, 10, 20 or 100 sides.")},
    {"mainpic.png", "optOther", QT_TRANSLATE_NOOP("help", "Other: type any number of sides, 2 or more, in the box beside it.")},
    {"mainpic.png", "txtDiceNum", QT_TRANSLATE_NOOP("help", "How many dice to roll: one or more.")},
    {"mainpic.png", "chkSixes",
     QT_TRANSLATE_NOOP("help", "Reroll sixes: every 6 is rolled again and added to its die. Only with six-sided dice.")},
    {"mainpic.png", "chkSuccess",
     QT_TRANSLATE_NOOP("help", "Perform success test: opens the Success Test window, which counts the dice that reach your target.")},
    {"mainpic.png", "cmdRoll", QT_TRANSLATE_NOOP("help", "Roll Dice rolls them; Enter and F2 do the same.")},
    {"mainpic.png", "cmdClrRes", QT_TRANSLATE_NOOP("help", "Clear Results empties the list and starts a new total.")},
    {"mainpic.png", "lstResults", QT_TRANSLATE_NOOP("help", "The results: every die rolled, one a line.")},
    {"mainpic.png", "txtBonus",
     QT_TRANSLATE_NOOP("help", "The modifier, such as +2 or -1: it counts once in the total, typed before or after rolling.")},
    {"mainpic.png", "txtTotal", QT_TRANSLATE_NOOP("help", "The total of every die since the last clear, with the modifier.")},
    {"mainpic.png", "cmdClear", QT_TRANSLATE_NOOP("help", "Reset Form puts the window back as it was at the start.")},
    {"mainpic.png", "cmdExit", QT_TRANSLATE_NOOP("help", "Exit asks, then quits the program.")},
    {"mainmult.png", "title", QT_TRANSLATE_NOOP("help", "The Main Form: several sizes of dice per roll")},
    {"mainmult.png", "chkDieSide_4", QT_TRANSLATE_NOOP("help", "Tick each size of die you want and type how many of it in the box beside it.")},
    {"mainmult.png", "txtOtherSide",
     QT_TRANSLATE_NOOP("help", "Other: type its number of sides in the box beside it, then how many dice in the last box.")},
    {"mainmult.png", "chkSixes",
     QT_TRANSLATE_NOOP("help", "Reroll sixes: open while six-sided dice are chosen; it re-rolls the sixes of the six-sided dice "
     "only.")},
    {"mainmult.png", "txtBonus", QT_TRANSLATE_NOOP("help", "The modifier: counted once in the total.")},
    {"mainmult.png", "cmdRoll", QT_TRANSLATE_NOOP("help", "Roll Dice rolls every size ticked; Enter and F2 do the same.")},
    {"mainmult.png", "cmdClrRes", QT_TRANSLATE_NOOP("help", "Clear Results empties the list and starts a new total.")},
    {"mainmult.png", "lstResults", QT_TRANSLATE_NOOP("help", "The results, one group per size: its heading, its dice and its total.")},
    {"mainmult.png", "txtTotal", QT_TRANSLATE_NOOP("help", "The total of every die since the last clear, with the modifier.")},
    {"mainmult.png", "cmdClear", QT_TRANSLATE_NOOP("help", "Reset Form unticks every size and empties the window.")},
    {"mainmult.png", "cmdExit", QT_TRANSLATE_NOOP("help", "Exit asks, then quits the program.")},
    {"successpic.png", "title", QT_TRANSLATE_NOOP("help", "The Success Test Form")},
    {"successpic.png", "txtTargetNum", QT_TRANSLATE_NOOP("help", "The target number: what a die must reach to succeed, 2 or more.")},
    {"successpic.png", "optGreat",
     QT_TRANSLATE_NOOP("help", "Greater than target: a die of the target or more succeeds. Less than target: a die of the target or "
     "less.")},
    {"successpic.png", "lstSuccess", QT_TRANSLATE_NOOP("help", "The successes: every die that reached the target.")},
    {"successpic.png", "lstFailure", QT_TRANSLATE_NOOP("help", "The failures: every other die.")},
    {"successpic.png", "txtSuccess",
     QT_TRANSLATE_NOOP("help", "The summary: successes out of the dice rolled since the last clear, and the success ratio.")},
    {"actionmenu.png", "title", QT_TRANSLATE_NOOP("help", "The Action Menu")},
    {"actionmenu.png", "mnuRoll", QT_TRANSLATE_NOOP("help", "Roll (F2): the same as the Roll Dice button.")},
    {"actionmenu.png", "mnuClear", QT_TRANSLATE_NOOP("help", "Clear (F3): the same as the Clear Results button.")},
    {"actionmenu.png", "mnuReset", QT_TRANSLATE_NOOP("help", "Reset (F4): the same as the Reset Form button.")},
    {"actionmenu.png", "mnuExit", QT_TRANSLATE_NOOP("help", "Exit: the same as the Exit button; it asks first.")},
    {"optionmenu.png", "title", QT_TRANSLATE_NOOP("help", "The Options Menu")},
    {"optionmenu.png", "mnuSingle", QT_TRANSLATE_NOOP("help", "One Dice Side per Roll (F5): the roller of one size of die per roll.")},
    {"optionmenu.png", "mnuMultiples", QT_TRANSLATE_NOOP("help", "Multiple Dice Sides per Roll (F6): the roller of several sizes per roll.")},
    {"optionmenu.png", "mnuSnap",
     QT_TRANSLATE_NOOP("help", "Snap external forms to Main Form: puts the Success Test window back beside the roller and the clock "
     "under it.")},
    {"optionmenu.png", "mnuClock", QT_TRANSLATE_NOOP("help", "Display Clock (F7): shows the clock, and the Alarm menu with it, or hides them.")},
    {"optionmenu.png", "snapped",
     QT_TRANSLATE_NOOP("help", "Snapped: the Success Test window stands beside the roller and the clock under it.")},
    {"clock.png", "title", QT_TRANSLATE_NOOP("help", "The Clock and the Alarm")},
    {"clock.png", "mnuAlarm", QT_TRANSLATE_NOOP("help", "Alarm: in the menu bar while the clock is displayed; it opens Alarm Set.")},
    {"clock.png", "cboMins", QT_TRANSLATE_NOOP("help", "Choose the hour and the minute from their lists, then AM or PM.")},
    {"clock.png", "lblTime", QT_TRANSLATE_NOOP("help", "The time the alarm will ring.")},
    {"clock.png", "txtMessage", QT_TRANSLATE_NOOP("help", "The message the alarm shows. A message is needed to set the alarm.")},
    {"clock.png", "cmdOk", QT_TRANSLATE_NOOP("help", "Ok accepts and sets the alarm.")},
    {"clock.png", "cmdCancel", QT_TRANSLATE_NOOP("help", "Cancel leaves without setting it.")},
    {"clock.png", "clock", QT_TRANSLATE_NOOP("help", "The clock: the day and the time, under the roller.")},
};

// The text of a picture's part; empty when the picture has no such part.
inline QString calloutText(const char *picture, const char *part)
{
    // A linear scan that compares both strings as Latin-1 views, so no QString is built per row.
    // The first row matching both the picture and the part wins.
    for (const Callout &c : callouts)
        if (QLatin1String(c.picture) == QLatin1String(picture) && QLatin1String(c.part) == QLatin1String(part))
            return QCoreApplication::translate("help", c.text);
    // No match, such as an unknown file or a part the picture lacks, gives an empty QString.
    return {};
}

// What a picture shows, told: its callouts one after another.
inline QString pictureDescription(const char *picture)
{
    // Each non-title callout of the picture is translated and collected in table order.
    QStringList said;
    for (const Callout &c : callouts)
        if (QLatin1String(c.picture) == QLatin1String(picture) && QLatin1String(c.part) != QLatin1String("title"))
            said << QCoreApplication::translate("help", c.text);
    // Joined with single spaces, so callouts "A." and "B." read "A. B.". A picture with no rows
    // gives an empty string.
    return said.join(u' ');
}

} // namespace help
