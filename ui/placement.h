#pragma once
// Where a window stands beside or below another: the success test window
// beside its roller, the clock panel below it. The one place that works the
// places out, for loading, Snap and the switch of mode alike.

class Form;

// A window's place: its outer frame's left and top, in twips.
struct TwipsPlace {
    float left = 0;
    float top = 0;
    bool operator==(const TwipsPlace &) const = default;
};

// 5 twips to the right of `anchor`, tops level.
TwipsPlace besideOf(const Form &anchor);
// 5 twips under `anchor`, left edges level.
TwipsPlace belowOf(const Form &anchor);
// Where `window` stands now.
TwipsPlace placeOf(const Form &window);
// Moves `window` there, keeping its size.
void moveTo(Form &window, TwipsPlace place);
