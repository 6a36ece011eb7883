#pragma once

namespace platform {

// Window and control sizes are kept in twips, as the windows were laid out;
// 15 twips are one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int twips(int t) { return t / kTwipsPerPixel; }
constexpr int toTwips(int px) { return px * kTwipsPerPixel; }

} // namespace platform
