#pragma once
// Reading the modifier box into a sign and a magnitude, and correcting the
// shown total: the modifier counted in it comes out and the new one goes in.

#include <QString>
#include <optional>

#include "dice/rollengine.h"

namespace modifier {

// A text the box can read: empty, a lone sign, a sign and a 16-bit number, or
// a 16-bit number ("--2" is sign "-" and -2; " -4" is sign "+" and -4), and
// "-32768", which reads as " -32768" does.
bool acceptable(const QString &t);

// A text that would be acceptable but for its number, which lies beyond 16
// bits ("+40000", "40000").
bool beyondRange(const QString &t);

// Reads the text into the pending sign and modifier. Returns false for a
// text that is not acceptable; its sign, if it has one, is already taken.
bool read(const QString &t, RollerVariables &v);

// Applies the pending modifier. Returns the new total box text, or nullopt
// when the box is empty and stays so.
std::optional<QString> correct(RollerVariables &v, const QString &totalText);

} // namespace modifier
