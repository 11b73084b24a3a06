#include "ui/placement.h"

#include "ui/form.h"

namespace {
// The designed gap between a window and the one it stands by.
constexpr float gapTwips = 5.0f;
} // namespace

// Sums in single precision, each rounded as it is taken: the switch of mode
// compares a window's place with them exactly.
TwipsPlace besideOf(const Form &anchor)
{
    const float right = anchor.widthTwips() + anchor.leftTwips();
    return {right + gapTwips, anchor.topTwips()};
}

TwipsPlace belowOf(const Form &anchor)
{
    const float bottom = anchor.heightTwips() + anchor.topTwips();
    return {anchor.leftTwips(), bottom + gapTwips};
}

TwipsPlace placeOf(const Form &window) { return {window.leftTwips(), window.topTwips()}; }

void moveTo(Form &window, TwipsPlace place) { window.moveTwips(place.left, place.top); }
