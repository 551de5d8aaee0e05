// The app's draws are libstdc++'s, written out, so that a seed plays the same game in the
// browser build (libc++, whose distributions draw other numbers). Checked against libstdc++'s
// own distributions, which the desktop build links.
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Random.h"

namespace zuvo {
namespace {

TEST(RandomDraws, AreTheNumbersOfTheStandardDistributionsOfTheDesktop) {
    struct Range {
        int a, b;
    };
    const Range ranges[] = {{0, 0}, {0, 1}, {1, 6}, {0, 99}, {-5, 5}, {3, 1000000},
                            {0, 2147483646}, {-2147483647, 2147483647}};
    std::mt19937_64 theirs(7), ours(7);
    for (int i = 0; i < 20000; ++i) {
        const Range& r = ranges[i % std::size(ranges)];
        const auto span = static_cast<std::uint64_t>(static_cast<long long>(r.b) - r.a) + 1;
        ASSERT_EQ(std::uniform_int_distribution<int>(r.a, r.b)(theirs),
                  r.a + static_cast<long long>(drawBelow(ours, span)))
            << "draw " << i;
        ASSERT_EQ(std::uniform_real_distribution<float>(-2.5f, 7.25f)(theirs),
                  drawUnitFloat(ours) * (7.25f + 2.5f) - 2.5f)
            << "draw " << i;
        ASSERT_EQ(std::uniform_real_distribution<double>(0, 1)(theirs), drawUnitDouble(ours))
            << "draw " << i;
    }
}

TEST(RandomDraws, StayInTheirRanges) {
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        const int n = random.rangeInclusive(5, -2);  // bounds the wrong way round are swapped
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 5);
        const float f = random.range(1.0f, 1.5f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LT(f, 1.5f);
    }
}

}  // namespace
}  // namespace zuvo
