// The reels under a real pull: the event that starts them, the exact step rule of a spin, and
// a pinned outcome of a seeded pull, so that any change in the game's determinism shows.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "games/slots/SlotRules.h"
#include "readings/SansScreen.h"

namespace zuvo::testing {
namespace {

TEST(HandlePulled, RaisingWithoutSubscribersDoesNothing) {
    SansScreen s;  // no screen loaded: no reel listens
    EXPECT_NO_FATAL_FAILURE(GameControl::HandlePulled.raise());
    s.open();
    EXPECT_EQ(GameControl::HandlePulled.size(), 3u);
    s.harness.load("sans");  // the old reels unsubscribe as they end
    EXPECT_EQ(GameControl::HandlePulled.size(), 0u);
    s.harness.frames(1);
    EXPECT_EQ(GameControl::HandlePulled.size(), 3u);
}

TEST(Reel, StartsWhenTheLeverIsDown) {
    SansScreen s;
    s.enter();
    const float before = s.machine().handle->rotation.z;
    s.pull();
    s.harness.wait(0.25f);
    EXPECT_TRUE(s.row(1).rowStopped);
    EXPECT_EQ(s.machine().handle->rotation.z, before + 15.0f);
    s.harness.wait(0.1f);
    EXPECT_FALSE(s.row(1).rowStopped);
    EXPECT_EQ(s.row(1).stoppedSlot, "");
    s.harness.wait(0.3f);
    EXPECT_EQ(s.machine().handle->rotation.z, before) << "the lever is back after 0.6 s";
    EXPECT_FALSE(s.machine().leverMoving());
}

// Follows one reel step by step: 30 wind-up steps of 0.025 s, then the drawn number of run
// steps with the waits of the step rule, ending on the symbol of its position.
TEST(Reel, SpinsByTheStepRuleAndStopsOnItsPosition) {
    for (std::uint64_t seed : {3u, 11u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SansScreen s(seed);
        s.harness.dt = 0.005f;  // shorter than any wait: one step per frame at most
        s.enter();
        Row& reel = s.row(2);
        int position = reel.quarters();
        std::vector<float> waits;
        s.pull();
        for (int frame = 0; frame < 4000 && !(reel.rowStopped && !waits.empty()); ++frame) {
            s.harness.frames(1);
            if (reel.quarters() != position) {
                EXPECT_EQ(reel.quarters(), slotrules::stepDown(position));
                position = reel.quarters();
                waits.push_back(reel.timeInterval);
            }
        }
        ASSERT_TRUE(reel.rowStopped);
        const int stops = reel.randomValue;
        EXPECT_TRUE(stops >= 60 && stops <= 99 && stops % 3 == 0) << stops;
        ASSERT_EQ(waits.size(), static_cast<std::size_t>(slotrules::kWindUpTicks + stops));
        for (int i = 0; i < slotrules::kWindUpTicks; ++i)
            EXPECT_EQ(waits[i], 0.025f) << "wind-up " << i;
        for (int i = 0; i < stops; ++i)
            EXPECT_EQ(waits[slotrules::kWindUpTicks + i], slotrules::stepWait(stops, i))
                << "run step " << i;
        EXPECT_EQ(reel.stoppedSlot, slotrules::symbolAt(position));
        EXPECT_FALSE(reel.stoppedSlot.empty()) << "a reel that starts on a symbol stops on one";
        EXPECT_EQ(reel.gameObject().transform.position.y, slotrules::toWorld(position));
    }
}

TEST(Reel, SeededPullStopsOnPinnedSymbols) {
    SansScreen s(20240601);
    s.enter();
    s.pull();
    s.waitForStop();
    std::array<std::string, 3> stopped{s.row(1).stoppedSlot, s.row(2).stoppedSlot,
                                       s.row(3).stoppedSlot};
    std::array<int, 3> counts{s.row(1).randomValue, s.row(2).randomValue, s.row(3).randomValue};
    EXPECT_EQ(stopped, (std::array<std::string, 3>{"Melon", "Lemon", "Crown"}));
    EXPECT_EQ(counts, (std::array<int, 3>{66, 69, 66}));
}

}  // namespace
}  // namespace zuvo::testing
