#pragma once
// The percentage bands of the luck reading: the machine's prize total decides the range the
// wish's percentage is drawn from.
#include <optional>

namespace zuvo {

struct PercentBand {
    int low = 0;
    int high = 0;  // included
    friend bool operator==(const PercentBand&, const PercentBand&) = default;
};

// The band of a prize total; none for a negative total (the percentage stays as it was).
std::optional<PercentBand> luckBand(int prizeTotal);

}  // namespace zuvo
