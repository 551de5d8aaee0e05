#pragma once
// The symbol strip of a three-reel machine, apart from any screen: where the symbols stand,
// how a step moves the strip, the draw of a spin's length and how the reel slows down. The
// slot machine and the wheel of fate turn the same strip; what a stop pays is each game's own.
#include <string_view>

namespace zuvo::reels {

// Strip positions are kept in whole quarter units (0.25 world units each), so that they can be
// compared exactly. A run step moves the strip down one quarter and wraps the bottom "Diamond"
// to the top one.
inline constexpr int kTopQuarters = 7;       // y 1.75
inline constexpr int kBottomQuarters = -14;  // y -3.5
inline constexpr int kSymbolSpacing = 3;     // quarters between two symbols
inline constexpr int kWindUpTicks = 30;
inline constexpr float kWindUpSeconds = 0.025f;

[[nodiscard]] constexpr float toWorld(int quarters) {
    return static_cast<float>(quarters) * 0.25f;
}
[[nodiscard]] int stepDown(int quarters);

// The symbol standing at a strip position, or an empty name between symbols.
[[nodiscard]] std::string_view symbolAt(int quarters);

// A drawn stop count (60 to 99) made a multiple of 3, so that a reel starting on a symbol
// stops on one.
[[nodiscard]] int stopCount(int drawn);

// The wait after run step `step` (0-based) of a run of `stops` steps: the reel slows down as
// it passes a quarter, a half, three quarters and 95 % of its run.
[[nodiscard]] float stepWait(int stops, int step);

}  // namespace zuvo::reels
