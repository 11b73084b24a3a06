#pragma once
// The alarm message's bounce: the label travels diagonally, one whole
// traversal from edge to edge per tick, and turns off the edge it met (off
// the top or bottom when it meets a corner). Positions are twips, held in
// 32 bits so that the bounce works on any screen. No widgets.

#include <QSizeF>

namespace bounce {

// Where the label may go: its left never below 900, its top never below
// 360, and the bottom and right bounds below.
constexpr qint32 topBound = 360;
constexpr qint32 leftBound = 900;

struct Bounds {
    qint32 bottom, right;
};

// The area shown less the label's size, less 360, rounded half to even.
Bounds boundsFor(const QSizeF &areaTwips, const QSizeF &labelTwips);

// Heading 1 down and right, 2 down and left, 3 up and right, 4 up and left.
struct State {
    qint32 top = 360, left = 900;
    int heading = 1;
};

// The step for a drawn fraction: 1 to 20 twips, but 1 to 5 in heading 2.
int stepFor(int heading, float fraction);

// One traversal: the label moves at least once, until a bound of its
// heading is reached (passed by less than one step), then takes its next
// heading. Where the label leaves no room between the bounds in one
// direction it travels in the other only; with no room in either it stays
// at the top and left bounds.
void traverse(State &s, const Bounds &b, int step);

} // namespace bounce
