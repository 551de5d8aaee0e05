#pragma once
// How a machine scores its three stopped reels: three of a kind first, then two of a kind,
// each tested in the order of the machine's table. The slot machine and the wheel of fate
// share the rule and differ in their values.
#include <array>
#include <string_view>

namespace zuvo::reels {

struct Pay {
    std::string_view symbol;
    int three;  // all three reels
    int two;    // exactly two reels
};

using PayTable = std::array<Pay, 7>;

// The score of three stopped reels (symbol names as the strip gives them); 0 when nothing
// matches.
[[nodiscard]] int score(const PayTable& table, std::string_view s1, std::string_view s2,
                        std::string_view s3);

}  // namespace zuvo::reels
