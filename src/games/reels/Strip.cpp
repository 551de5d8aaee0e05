/*
 * Holds the strip as a cycle of 21 quarter positions and works out steps, stops and waits by
 * arithmetic on whole quarters.
 */
#include "games/reels/Strip.h"

#include <array>

#include "platform/core/Format.h"

namespace zuvo::reels {

namespace {

struct StripPlace {
    int quarters;
    std::string_view name;
};

// Diamond stands at both ends, so the wrap from -14 to 7 does not change the symbol shown.
constexpr std::array<StripPlace, 8> kStrip = {{
    {7, "Diamond"},
    {4, "Lemon"},
    {1, "Cherry"},
    {-2, "Seven"},
    {-5, "Bar"},
    {-8, "Melon"},
    {-11, "Crown"},
    {-14, "Diamond"},
}};

// The single-precision product rounded with ties to even, as the reel's timing needs.
int mark(int stops, float fraction) {
    return roundHalfEven(static_cast<float>(stops) * fraction);
}

}  // namespace

int stepDown(int quarters) {
    // The wrap and the step happen in one call: from -14 the strip goes to 7 and returns 6.
    if (quarters <= kBottomQuarters) quarters = kTopQuarters;
    return quarters - 1;
}

std::string_view symbolAt(int quarters) {
    for (const auto& place : kStrip)
        if (place.quarters == quarters) return place.name;
    return {};
}

// Rounds up to the next multiple of 3: 61 and 62 both become 63, and 98 becomes 99, so the result
// stays within 60 to 99.
int stopCount(int drawn) {
    if (drawn % 3 == 1) return drawn + 2;
    if (drawn % 3 == 2) return drawn + 1;
    return drawn;
}

// Later tests override earlier ones. For 60 stops the marks are 15, 30, 45 and 57: step 15 still
// waits 0.025 s, step 16 waits 0.05 s, and steps 58 and 59 wait 0.2 s.
float stepWait(int stops, int step) {
    float wait = 0.025f;
    if (step > mark(stops, 0.25f)) wait = 0.05f;
    if (step > mark(stops, 0.5f)) wait = 0.1f;
    if (step > mark(stops, 0.75f)) wait = 0.15f;
    if (step > mark(stops, 0.95f)) wait = 0.2f;
    return wait;
}

}  // namespace zuvo::reels
