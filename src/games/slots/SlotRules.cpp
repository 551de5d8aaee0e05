#include "games/slots/SlotRules.h"

#include <array>

namespace zuvo::slotrules {

namespace {

struct Symbol {
    std::string_view name;
    int three;  // all three reels
    int two;    // exactly two reels
};

// In the order the prize check tests them.
constexpr std::array<Symbol, 7> kSymbols = {{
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
    for (const auto& s : kSymbols)
        if (s1 == s.name && s2 == s.name && s3 == s.name) return s.three;
    for (const auto& s : kSymbols)
        if ((s1 == s2 && s1 == s.name) || (s1 == s3 && s1 == s.name) || (s2 == s3 && s2 == s.name))
            return s.two;
    return 0;
}

}  // namespace zuvo::slotrules
