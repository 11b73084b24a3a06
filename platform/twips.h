#pragma once
// Twips: 1440 to the inch, 15 to a logical pixel at the 96 dpi Qt reports
// for the desktop.

#include <cmath>

namespace twips {
constexpr int perPixel = 15;
inline int toPixels(double t) { return int(std::lround(t / perPixel)); }
constexpr double fromPixels(int px) { return double(px) * perPixel; }
} // namespace twips
