// A reel hears only the pull event it was given, so the wheel's reels and the slot machine's
// spin apart even when both are on one screen.
#include <gtest/gtest.h>

#include "games/reels/Reel.h"
#include "games/slots/GameControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

Event otherPull;

class OtherReel : public Reel {
  public:
    OtherReel() : Reel(otherPull) {}
    static void describe(ClassBuilder<OtherReel>& c) { c.base<Reel>(); }
};

TEST(Reel, SpinsOnlyOnTheEventItWasGiven) {
    EngineFixture f;
    f.registry.add<OtherReel>("OtherReel");
    f.screen("wheel", R"({"objects": [{"name": "Reel", "transform": {"position": [0, 1, 0]},
                                      "components": [{"type": "OtherReel"}]}]})");
    ASSERT_TRUE(f.engine().loadScreenNow("wheel"));
    f.frames(1);
    auto* reel = f.engine().findComponent<OtherReel>();
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->quarters(), 4);

    GameControl::HandlePulled.raise();
    f.frames(1);
    EXPECT_TRUE(reel->rowStopped) << "another machine's pull";

    otherPull.raise();
    f.frames(1);
    EXPECT_FALSE(reel->rowStopped);
    EXPECT_NE(reel->quarters(), 4);

    f.engine().loadScreenNow("wheel");
    EXPECT_EQ(otherPull.size(), 0u) << "an ended reel leaves no handler behind";
}

}  // namespace
}  // namespace zuvo::testing
