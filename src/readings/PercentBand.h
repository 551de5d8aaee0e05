#pragma once
// The range a reading's percentage is drawn from, both ends included.
namespace zuvo {

struct PercentBand {
    int low = 0;
    int high = 0;  // included
    friend bool operator==(const PercentBand&, const PercentBand&) = default;
};

// The band the love, puzzle and quiz readings draw from as their screen opens, whatever the
// game's outcome.
inline constexpr PercentBand kOpeningBand{30, 99};

}  // namespace zuvo
