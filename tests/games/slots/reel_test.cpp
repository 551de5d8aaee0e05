// The reels under a real pull: the event that starts them, the exact step rule of a spin, and
// a pinned outcome of a seeded pull, so that any change in the game's determinism shows.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/reels/Strip.h"
#include "games/slots/SlotSteps.h"

namespace zuvo::testing {
namespace {

TEST(HandlePulled, RaisingWithoutSubscribersDoesNothing) {
    AppRun s;  // no screen loaded: no reel listens
    EXPECT_NO_FATAL_FAILURE(GameControl::HandlePulled.raise());
    s.open("sans");
    EXPECT_EQ(GameControl::HandlePulled.size(), 3u);
    s.load("sans");  // the old reels unsubscribe as they end
    EXPECT_EQ(GameControl::HandlePulled.size(), 0u);
    s.frames(1);
    EXPECT_EQ(GameControl::HandlePulled.size(), 3u);
}

TEST(Reel, StartsWhenTheLeverIsDown) {
    AppRun s;
    enterSans(s);
    const float before = machine(s).handle->rotation.z;
    pull(s);
    s.wait(0.25f);
    EXPECT_TRUE(reel(s, 1).rowStopped);
    EXPECT_EQ(machine(s).handle->rotation.z, before + 15.0f);
    s.wait(0.1f);
    EXPECT_FALSE(reel(s, 1).rowStopped);
    EXPECT_EQ(reel(s, 1).stoppedSlot, "");
    s.wait(0.3f);
    EXPECT_EQ(machine(s).handle->rotation.z, before) << "the lever is back after 0.6 s";
    EXPECT_FALSE(machine(s).leverMoving());
}

// Follows one reel step by step: 30 wind-up steps of 0.025 s, then the drawn number of run
// steps with the waits of the step rule, ending on the symbol of its position.
TEST(Reel, SpinsByTheStepRuleAndStopsOnItsPosition) {
    for (std::uint64_t seed : {3u, 11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AppRun s;
        s.seed(seed);
        s.harness().dt = 0.005f;  // shorter than any wait: one step per frame at most
        enterSans(s);
        Row& middle = reel(s, 2);
        int position = middle.quarters();
        std::vector<float> waits;
        pull(s);
        for (int frame = 0; frame < 4000 && !(middle.rowStopped && !waits.empty()); ++frame) {
            s.frames(1);
            if (middle.quarters() != position) {
                EXPECT_EQ(middle.quarters(), reels::stepDown(position));
                position = middle.quarters();
                waits.push_back(middle.timeInterval);
            }
        }
        ASSERT_TRUE(middle.rowStopped);
        const int stops = middle.randomValue;
        EXPECT_TRUE(stops >= 60 && stops <= 99 && stops % 3 == 0) << stops;
        ASSERT_EQ(waits.size(), static_cast<std::size_t>(reels::kWindUpTicks + stops));
        for (int i = 0; i < reels::kWindUpTicks; ++i)
            EXPECT_EQ(waits[i], 0.025f) << "wind-up " << i;
        for (int i = 0; i < stops; ++i)
            EXPECT_EQ(waits[reels::kWindUpTicks + i], reels::stepWait(stops, i))
                << "run step " << i;
        EXPECT_EQ(middle.stoppedSlot, reels::symbolAt(position));
        EXPECT_FALSE(middle.stoppedSlot.empty()) << "a reel that starts on a symbol stops on one";
        EXPECT_EQ(middle.gameObject().transform.position.y, reels::toWorld(position));
    }
}

TEST(Reel, SeededPullStopsOnPinnedSymbols) {
    AppRun s;
    s.seed(20240601);
    enterSans(s);
    pull(s);
    waitForStop(s);
    std::array<std::string, 3> stopped{reel(s, 1).stoppedSlot, reel(s, 2).stoppedSlot,
                                       reel(s, 3).stoppedSlot};
    std::array<int, 3> counts{reel(s, 1).randomValue, reel(s, 2).randomValue,
                              reel(s, 3).randomValue};
    EXPECT_EQ(stopped, (std::array<std::string, 3>{"Melon", "Lemon", "Crown"}));
    EXPECT_EQ(counts, (std::array<int, 3>{66, 69, 66}));
}

}  // namespace
}  // namespace zuvo::testing
