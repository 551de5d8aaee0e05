#pragma once
// A machine's frame after its reels: the prize label hidden while any reel spins and the prize
// cleared, one scoring when all three stand again (the prize lead, then N: "Prize: 100"), and the wait that runs down once
// the pull counter reads "x0". The slot machine and the wheel of fate differ only in how they
// score and in what the end of the wait shows.
#include <functional>
#include <string>

namespace zuvo {

class Label;

namespace reels {

struct StopScoring {
    Label& prizeText;
    const Label& pulls;    // "x0" once the last pull is made
    int& prizeValue;       // 0 while a reel spins
    bool& resultsChecked;  // the stop that stands has been scored
    float& endSeconds;     // the wait after the last pull
    std::string prizeLead;  // what the prize label shows before the number, in the user's language
};

// One frame of it; `checkResults` scores the stop into `prizeValue`. True on every frame from
// the one in which the wait has run out.
bool scoreStops(StopScoring s, bool allStopped, float dt,
                const std::function<void()>& checkResults);

}  // namespace reels
}  // namespace zuvo
