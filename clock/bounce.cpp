#include "clock/bounce.h"

#include <cmath>

namespace bounce {

Bounds boundsFor(const QSizeF &areaTwips, const QSizeF &labelTwips)
{
    const auto round = [](double v) { return qint32(std::nearbyint(v)); }; // half to even
    return {round(float(areaTwips.height()) - float(labelTwips.height()) - 360.0f),
            round(float(areaTwips.width()) - float(labelTwips.width()) - 360.0f)};
}

int stepFor(int heading, float fraction)
{
    const int most = heading == 2 ? 5 : 20;
    return int(std::floor(double(fraction) * most)) + 1;
}

namespace {
// Moves needed to get from `from` to `bound` (or past it) in steps of
// `step`; at least one.
qint64 movesTo(qint64 distance, int step)
{
    return distance <= 0 ? 1 : (distance + step - 1) / step;
}
} // namespace

void traverse(State &s, const Bounds &b, int step)
{
    // A label that fills the room in one direction keeps to its first
    // bound there; one that fills it in both stays put.
    const bool vertRoom = b.bottom > topBound, horizRoom = b.right > leftBound;
    if (!vertRoom || !horizRoom) {
        if (!vertRoom)
            s.top = topBound;
        if (!horizRoom)
            s.left = leftBound;
        if (!vertRoom && !horizRoom)
            return;
        const bool forward = vertRoom ? (s.heading == 1 || s.heading == 2) : (s.heading == 1 || s.heading == 3);
        const qint32 from = vertRoom ? s.top : s.left;
        const qint32 to = forward ? (vertRoom ? b.bottom : b.right) : (vertRoom ? topBound : leftBound);
        const qint64 moves = movesTo(forward ? qint64(to) - from : qint64(from) - to, step);
        (vertRoom ? s.top : s.left) = qint32(from + (forward ? moves : -moves) * step);
        // Turned by the one edge it travels between.
        static constexpr int turnVert[] = {0, 3, 4, 1, 2}, turnHoriz[] = {0, 2, 1, 4, 3};
        s.heading = vertRoom ? turnVert[s.heading] : turnHoriz[s.heading];
        return;
    }
    const bool down = s.heading == 1 || s.heading == 2;
    const bool right = s.heading == 1 || s.heading == 3;
    const qint64 vertical = movesTo(down ? qint64(b.bottom) - s.top : qint64(s.top) - topBound, step);
    const qint64 horizontal = movesTo(right ? qint64(b.right) - s.left : qint64(s.left) - leftBound, step);
    const qint64 moves = std::min(vertical, horizontal);
    s.top = qint32(s.top + (down ? moves : -moves) * step);
    s.left = qint32(s.left + (right ? moves : -moves) * step);
    // The next heading goes by the vertical test alone.
    const bool vertDone = down ? s.top >= b.bottom : s.top <= topBound;
    switch (s.heading) {
    case 1: s.heading = vertDone ? 3 : 2; break;
    case 2: s.heading = vertDone ? 4 : 1; break;
    case 3: s.heading = vertDone ? 1 : 4; break;
    default: s.heading = vertDone ? 2 : 3; break;
    }
}

} // namespace bounce
