// The strip against the figures the machines are built on: the draw of a spin's
// length, where the reel slows down and how long a run lasts.
#include <gtest/gtest.h>

#include <set>

#include "games/reels/Strip.h"

namespace zuvo::reels {
namespace {

TEST(StopCount, RoundsUpToAMultipleOfThree) {
    struct Case {
        int drawn, stops;
    };
    for (auto [drawn, stops] : {Case{60, 60}, Case{61, 63}, Case{62, 63}, Case{63, 63},
                                Case{97, 99}, Case{98, 99}, Case{99, 99}}) {
        EXPECT_EQ(stopCount(drawn), stops) << "drawn " << drawn;
    }
}

TEST(StopCount, EveryDrawLandsOnAMultipleOfThreeFrom60To99) {
    std::set<int> seen;
    for (int drawn = 60; drawn <= 99; ++drawn) seen.insert(stopCount(drawn));
    EXPECT_EQ(seen, (std::set<int>{60, 63, 66, 69, 72, 75, 78, 81, 84, 87, 90, 93, 96, 99}));
}

TEST(StepWait, StopCount66SlowsDownAfterSteps16_33_50_63) {
    struct Span {
        int first, last;
        float wait;
    };
    for (auto [first, last, wait] : {Span{0, 16, 0.025f}, Span{17, 33, 0.05f}, Span{34, 50, 0.1f},
                                     Span{51, 63, 0.15f}, Span{64, 65, 0.2f}}) {
        for (int step = first; step <= last; ++step)
            EXPECT_EQ(stepWait(66, step), wait) << "step " << step;
    }
}

// For every stop count: the last step of each speed (rounded single-precision products, ties
// to even) and the run's length, the sum of its waits.
TEST(StepWait, ThresholdsAndRunLengthForEveryStopCount) {
    struct Row {
        int stops;
        int marks[4];
        double seconds;
    };
    const Row table[] = {
        {60, {15, 30, 45, 57}, 4.85},  {63, {16, 32, 47, 60}, 5.075}, {66, {16, 33, 50, 63}, 5.325},
        {69, {17, 34, 52, 66}, 5.6},   {72, {18, 36, 54, 68}, 5.875}, {75, {19, 38, 56, 71}, 6.1},
        {78, {20, 39, 58, 74}, 6.375}, {81, {20, 40, 61, 77}, 6.625}, {84, {21, 42, 63, 80}, 6.85},
        {87, {22, 44, 65, 83}, 7.075}, {90, {22, 45, 68, 86}, 7.325}, {93, {23, 46, 70, 88}, 7.65},
        {96, {24, 48, 72, 91}, 7.875}, {99, {25, 50, 74, 94}, 8.1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE("stop count " + std::to_string(row.stops));
        for (int mark : row.marks)
            EXPECT_LT(stepWait(row.stops, mark), stepWait(row.stops, mark + 1)) << mark;
        double total = 0;
        for (int step = 0; step < row.stops; ++step) total += stepWait(row.stops, step);
        EXPECT_NEAR(total, row.seconds, 1e-5);
    }
}

TEST(Strip, StepsWrapTheBottomDiamondToTheTop) {
    EXPECT_EQ(stepDown(kTopQuarters), 6);
    EXPECT_EQ(stepDown(-13), -14);
    EXPECT_EQ(stepDown(kBottomQuarters), 6);  // -3.5 shows the same Diamond as 1.75
    // Once stepped, a strip cycles through 21 positions, seven of them symbols.
    std::set<int> positions;
    int symbols = 0;
    for (int q = 1, i = 0; i < 21; ++i) {
        q = stepDown(q);
        positions.insert(q);
        if (!symbolAt(q).empty()) ++symbols;
    }
    EXPECT_EQ(positions.size(), 21u);
    EXPECT_EQ(symbols, 7);
    EXPECT_EQ(symbolAt(4), "Lemon");
    EXPECT_EQ(symbolAt(-14), "Diamond");
    EXPECT_EQ(symbolAt(3), "");
}

}  // namespace
}  // namespace zuvo::reels
