#include "games/reels/StopScoring.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Widgets.h"

namespace zuvo::reels {

// StopScoring comes by value, but its references write through to the machine's own variables.
bool scoreStops(StopScoring s, bool allStopped, float dt,
                const std::function<void()>& checkResults) {
    if (!allStopped) {
        s.prizeValue = 0;
        s.prizeText.owner->setActive(false);
        s.resultsChecked = false;
    }
    // Nothing here sets resultsChecked to true, so checkResults must, or the same stop would score
    // again every frame.
    if (allStopped && !s.resultsChecked) {
        checkResults();
        s.prizeText.owner->setActive(true);
        s.prizeText.text = s.prizeLead + std::to_string(s.prizeValue);
    }
    if (s.pulls.text == "x0") s.endSeconds -= dt;
    return s.endSeconds <= 0;
}

}  // namespace zuvo::reels
