#include "games/slots/SlotRules.h"

#include "games/reels/PayTable.h"

namespace zuvo::slotrules {

namespace {

// In the order the prize check tests them.
constexpr reels::PayTable kPrizes = {{
    {"Diamond", 200, 100},
    {"Crown", 400, 300},
    {"Melon", 600, 500},
    {"Bar", 800, 700},
    {"Seven", 1500, 1000},
    {"Cherry", 3000, 2000},
    {"Lemon", 5000, 4000},
}};

}  // namespace

int prize(std::string_view s1, std::string_view s2, std::string_view s3) {
    return reels::score(kPrizes, s1, s2, s3);
}

}  // namespace zuvo::slotrules
