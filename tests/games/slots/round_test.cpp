// Whole visits to the slot machine at the pace it promises a user: the next pull as soon as the
// longest spin must have ended, the continue control 11 s after the last pull, and the reading
// recorded into a wish slot. Many seeds, so that the longest stop counts come up, and two frame
// rates, since every wait of a spin ends on a frame.
#include <gtest/gtest.h>

#include "games/slots/SlotSteps.h"
#include "games/slots/LuckBands.h"
#include "names/SlotKeys.h"

namespace zuvo::testing {
namespace {

// The last reel of a pull stands at the latest this long after the click (stop count 99).
constexpr float kLongestSpinSeconds = 9.2f;

// One visit, from the intro to the main menu that shows the new slot.
void playVisit(std::uint64_t seed, float dt) {
    AppRun s;
    s.seed(seed);
    s.harness().dt = dt;
    s.store().setText("name", "Ada");
    s.store().setText("globalHyl", "a new job");
    s.store().setInt("devamsayi", 1);
    enterSans(s);
    for (const char* left : {"x2", "x1", "x0"}) {
        pull(s);
        ASSERT_EQ(s.text("GameControl.kalansans"), left) << "the pull was refused";
        s.wait(kLongestSpinSeconds);
        ASSERT_TRUE(machine(s).allStopped()) << "a reel still turns after the pull";
    }
    s.wait(GameControl::kEndSeconds - kLongestSpinSeconds);
    ASSERT_TRUE(s.shown("GameControl.Devam"));
    const int total = machine(s).prizeValues;

    reachReading(s);
    ASSERT_TRUE(s.shown("GameControl.tamambuton"));
    const std::string reading = s.text("SansText.askText");
    s.click("GameControl.tamambuton");

    EXPECT_EQ(s.screen(), screens::kMainMenu);
    EXPECT_EQ(s.store().getInt("tmm"), 1);
    EXPECT_EQ(s.store().getText(wishslots::kWish.key(1)), "a new job");
    EXPECT_EQ(s.store().getText(wishslots::kReading.key(1)), reading);
    const auto band = luckBand(total);
    ASSERT_TRUE(band);
    const float percentage = s.store().getFloat(wishslots::kPercentage.key(1));
    EXPECT_GE(percentage, band->low) << "prize total " << total;
    EXPECT_LE(percentage, band->high) << "prize total " << total;
    EXPECT_EQ(s.store().getInt("prizeValues"), 0);
}

TEST(Round, EveryVisitEndsInARecordedReading) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " +
                         std::to_string(static_cast<int>(1.0f / dt + 0.5f)) + " frames a second");
            playVisit(seed, dt);
        }
    }
}

}  // namespace
}  // namespace zuvo::testing
