/*
 * Scores three symbols in two passes over the table, so that a triple is never paid as a pair.
 */
#include "games/reels/PayTable.h"

namespace zuvo::reels {

int score(const PayTable& table, std::string_view s1, std::string_view s2, std::string_view s3) {
    for (const auto& p : table)
        if (s1 == p.symbol && s2 == p.symbol && s3 == p.symbol) return p.three;
    // Three names without a listed triple hold at most one listed pair, so table order cannot
    // change this result.
    for (const auto& p : table)
        if ((s1 == s2 && s1 == p.symbol) || (s1 == s3 && s1 == p.symbol) ||
            (s2 == s3 && s2 == p.symbol))
            return p.two;
    return 0;
}

}  // namespace zuvo::reels
