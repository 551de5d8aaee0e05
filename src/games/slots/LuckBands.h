#pragma once
// The percentage bands of the luck reading: the machine's prize total decides the range the
// wish's percentage is drawn from.
#include <optional>

#include "readings/PercentBand.h"

namespace zuvo {

// The band of a prize total; none for a negative total (the percentage stays as it was).
std::optional<PercentBand> luckBand(int prizeTotal);

}  // namespace zuvo
