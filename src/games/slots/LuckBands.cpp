/*
 * Tests a prize total against rising limits, the first match deciding: 199 gives 40 to 59, while
 * 200 already gives 60 to 79.
 */
#include "games/slots/LuckBands.h"

namespace zuvo {

std::optional<PercentBand> luckBand(int total) {
    if (total < 0) return std::nullopt;
    if (total == 0) return PercentBand{25, 39};
    if (total < 200) return PercentBand{40, 59};
    if (total < 500) return PercentBand{60, 79};
    if (total < 1000) return PercentBand{80, 89};
    if (total < 3000) return PercentBand{90, 94};
    return PercentBand{95, 99};
}

}  // namespace zuvo
