// The luck reading: the percentage bands of the prize total at their edges, and a negative
// total that keeps the percentage.
#include <gtest/gtest.h>

#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

// Sets the prize total in the store under "prizeValues", has RandomYuzde draw from it, and
// compares the percentages with the band expected for that total.
TEST(RandomYuzde, DrawsFromTheBandOfThePrizeTotal) {
    struct Band {
        int total, low, high;
    };
    // Totals on both sides of a step pin where it lies: 199 still draws 40 to 59, while 200 draws
    // 60 to 79.
    const Band bands[] = {{0, 25, 39},    {100, 40, 59},  {199, 40, 59},  {200, 60, 79},
                          {499, 60, 79},  {500, 80, 89},  {999, 80, 89},  {1000, 90, 94},
                          {2999, 90, 94}, {3000, 95, 99}, {15000, 95, 99}};
    AppRun s;
    s.open("sans");
    for (auto [total, low, high] : bands) {
        SCOPED_TRACE("prize total " + std::to_string(total));
        s.store().setInt("prizeValues", total);
        EXPECT_EQ(drawnRange(400,
                             [&] {
                                 luckReading(s).RandomYuzde();
                                 return luckReading(s).yuzdeint;
                             }),
                  (DrawnRange{low, high}));
        EXPECT_EQ(luckReading(s).prizeValues, total);
    }
}

TEST(RandomYuzde, ANegativeTotalKeepsThePercentage) {
    AppRun s;
    s.open("sans");
    // A total of 500 first puts the percentage in 80 to 89, so a negative total wrongly treated as
    // 0 would draw 25 to 39 and show up.
    s.store().setInt("prizeValues", 500);
    luckReading(s).RandomYuzde();
    const int before = luckReading(s).yuzdeint;
    s.store().setInt("prizeValues", -100);
    luckReading(s).RandomYuzde();
    EXPECT_EQ(luckReading(s).yuzdeint, before);
}

}  // namespace
}  // namespace zuvo::testing
