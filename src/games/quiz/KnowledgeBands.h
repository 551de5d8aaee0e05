#pragma once
// The percentage bands of the knowledge reading: the quiz's count of right answers decides the
// range the wish's percentage is drawn from.
#include <optional>

#include "readings/PercentBand.h"

namespace zuvo {

// The band of a count of right answers; none for a negative count (the percentage stays as
// it was).
std::optional<PercentBand> knowledgeBand(int rightAnswers);

}  // namespace zuvo
