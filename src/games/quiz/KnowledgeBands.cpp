/*
 * Turns the count into a band by rising tests; neighbouring bands overlap, so 45 can follow one or
 * two right answers.
 */
#include "games/quiz/KnowledgeBands.h"

namespace zuvo {

std::optional<PercentBand> knowledgeBand(int right) {
    if (right < 0) return std::nullopt;
    if (right == 0) return PercentBand{0, 49};
    if (right == 1) return PercentBand{30, 59};
    if (right <= 3) return PercentBand{40, 69};
    if (right == 4) return PercentBand{60, 89};
    return PercentBand{80, 99};
}

}  // namespace zuvo
