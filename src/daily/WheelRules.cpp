#include "daily/WheelRules.h"

#include "games/reels/PayTable.h"
#include "games/reels/Strip.h"

namespace zuvo::wheelrules {

namespace {

constexpr reels::PayTable kFate = {{
    {"Diamond", 30, 90},
    {"Crown", 40, 95},
    {"Melon", 50, 85},
    {"Bar", 60, 70},
    {"Seven", 70, 100},
    {"Cherry", 75, 95},
    {"Lemon", 80, 100},
}};

}  // namespace

int score(std::string_view s1, std::string_view s2, std::string_view s3) {
    return reels::score(kFate, s1, s2, s3);
}

std::optional<int> picture(int quarters) {
    // The eight symbol places from the bottom of the strip (y -3.5) to its top (y 1.75).
    const int fromBottom = quarters - reels::kBottomQuarters;
    if (fromBottom < 0 || fromBottom % reels::kSymbolSpacing != 0) return std::nullopt;
    const int n = fromBottom / reels::kSymbolSpacing + 1;
    if (n > 8) return std::nullopt;
    return n;
}

}  // namespace zuvo::wheelrules
