// The shared finish of an analysed game, played on the luck screen: the loading pause, the
// finish step into the ring of six wish slots, the design event of the slot machine, leaving
// without a result, and the back key on the reading.
#include <gtest/gtest.h>

#include <map>

#include "games/slots/SlotSteps.h"
#include "names/Games.h"
#include "names/SlotKeys.h"

namespace zuvo::testing {
namespace {

struct SlotValues {
    std::string wish, title, reading;
    float percentage = 0;
    friend bool operator==(const SlotValues&, const SlotValues&) = default;
};

SlotValues slotValues(PreferenceStore& store, int n) {
    return {store.getText(wishslots::kWish.key(n)), store.getText(wishslots::kTitle.key(n)),
            store.getText(wishslots::kReading.key(n)), store.getFloat(wishslots::kPercentage.key(n))};
}

// A visit from the intro to the shown reading, for the user Ada and her wish.
void playToReading(AppRun& s, const std::string& wish = "a new job") {
    s.store().setText("name", "Ada");
    s.store().setText("globalHyl", wish);
    s.store().setInt("devamsayi", 1);
    enterSans(s);
    playThreePulls(s);
    reachReading(s);
}

int eventCount(AppRun& s, const std::string& name) {
    int n = 0;
    for (const auto& e : s.events()) n += e.name == name;
    return n;
}

TEST(LoadingPause, ShowsTheReadingAfterTenSeconds) {
    AppRun s;
    enterSans(s);
    playThreePulls(s);
    s.click("GameControl.Devam");
    s.click("GameControl.AnalizBtn");
    EXPECT_FALSE(s.shown("GameControl.AnalizBtn"));
    EXPECT_TRUE(s.shown("GameControl.loadingObj"));
    // Its bar shows how much of the pause is gone.
    const Image& bar = *machine(s).loadingBar;
    EXPECT_TRUE(s.shown("GameControl.loadingBar"));
    EXPECT_LT(bar.fillAmount(), 0.05f);
    s.wait(5.0f);
    EXPECT_NEAR(bar.fillAmount(), 0.5f, 0.02f);
    s.wait(4.9f);
    EXPECT_NEAR(bar.fillAmount(), 0.99f, 0.02f);
    EXPECT_TRUE(s.shown("GameControl.loadingObj"));
    EXPECT_FALSE(s.shown("GameControl.metinObj"));
    EXPECT_FALSE(s.shown("GameControl.tamambuton"));
    EXPECT_TRUE(s.shown("GameControl.geributon"));
    EXPECT_EQ(s.text("SansText.yuzde"), "%0") << "the percentage shows only with the OK button";
    s.wait(0.1f);
    EXPECT_FALSE(s.shown("GameControl.loadingObj"));
    EXPECT_TRUE(s.shown("GameControl.metinObj"));
    EXPECT_TRUE(s.shown("GameControl.tamambuton"));
    EXPECT_FALSE(s.shown("GameControl.geributon"));
    EXPECT_EQ(s.text("SansText.yuzde"), "%" + std::to_string(luckReading(s).yuzdeint));
    // The reading drawn in the last frame of the pause stays.
    const int message = luckReading(s).message;
    s.wait(1.0f);
    EXPECT_EQ(luckReading(s).message, message);
    EXPECT_EQ(s.text("SansText.askText"), luckReading(s).reading(message));
}

TEST(FinishStep, FirstResultFillsSlotOneWithAllFourValues) {
    AppRun s;
    s.seed(5);
    playToReading(s);
    const SansText& r = luckReading(s);
    const std::string shownReading = s.text("SansText.askText");
    const int percentage = r.yuzdeint;
    s.click("GameControl.tamambuton");

    EXPECT_EQ(s.store().getInt("tmm"), 1);
    EXPECT_EQ(slotValues(s.store(), 1),
              (SlotValues{"a new job", "Ada, you saw your chance for “a new job”", shownReading,
                          static_cast<float>(percentage)}));
    EXPECT_NE(shownReading.find("Ada"), std::string::npos);
    EXPECT_NE(shownReading.find("a new job"), std::string::npos);
    EXPECT_EQ(s.store().getInt("prizeValues"), 0);
    EXPECT_EQ(s.store().getInt("devamsayi"), 0);
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(slotValues(s.store(), n), SlotValues{}) << "slot " << n;
}

// The two halves as the OK button runs them, before the frame ends and the screen goes.
TEST(FinishStep, KayitSetsThePrizeTotalBackToZeroEverywhere) {
    AppRun s;
    playToReading(s);
    machine(s).prizeValues = 2300;
    s.store().setInt("prizeValues", 2300);
    s.call("GameControl.Anasayfagit");
    s.call("SansText.kayit");
    EXPECT_EQ(machine(s).prizeValues, 0);
    EXPECT_EQ(luckReading(s).prizeValues, 0);
    EXPECT_EQ(s.store().getInt("prizeValues"), 0);
    EXPECT_EQ(s.store().getInt("tmm"), 1);
}

// Seven analyses in a row: each lands in the next slot, the seventh replaces slot 1 and
// leaves 2 to 6 as they were, and only the one that fills slot 6 sends "SANS - COMPLETE".
TEST(FinishStep, SevenResultsGoRoundTheRing) {
    AppRun s;
    s.seed(9);
    std::map<int, SlotValues> afterSix;
    for (int visit = 1; visit <= 7; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        playToReading(s, "wish " + std::to_string(visit));
        const int events = eventCount(s, "SANS - COMPLETE");
        s.click("GameControl.tamambuton");
        const int slot = visit == 7 ? 1 : visit;
        EXPECT_EQ(s.store().getInt("tmm"), slot);
        EXPECT_EQ(s.store().getText(wishslots::kWish.key(slot)), "wish " + std::to_string(visit));
        EXPECT_EQ(s.store().getText(wishslots::kTitle.key(slot)),
                  "Ada, you saw your chance for “wish " + std::to_string(visit) + "”");
        EXPECT_EQ(eventCount(s, "SANS - COMPLETE") - events, visit == 6 ? 1 : 0);
        if (visit == 6) {
            EXPECT_EQ(s.events().back().value, 0.0f) << "the continue count";
            for (int n = 1; n <= 6; ++n) afterSix[n] = slotValues(s.store(), n);
        }
    }
    EXPECT_NE(slotValues(s.store(), 1), afterSix[1]);
    for (int n = 2; n <= 6; ++n) EXPECT_EQ(slotValues(s.store(), n), afterSix[n]) << "slot " << n;
}

TEST(FinishStep, ADamagedCounterStartsTheRingAgain) {
    for (int counter : {-3, 7, 40}) {
        SCOPED_TRACE(counter);
        AppRun s;
        s.store().setInt("tmm", counter);
        playToReading(s);
        s.click("GameControl.tamambuton");
        EXPECT_EQ(s.store().getInt("tmm"), 1);
        EXPECT_EQ(slotValues(s.store(), 1).wish, "a new job");
        EXPECT_FALSE(slotValues(s.store(), 1).reading.empty());
    }
}

// A press that lands before the screen's first update (a fast tap, a script) spends from the
// stored count, in every game that ends in a reading.
TEST(EnteringTheGame, SpendsFromTheStoredCountBeforeTheFirstFrame) {
    for (const games::Game& game : games::kGames) {
        if (!game.reading) continue;
        SCOPED_TRACE(game.screen);
        AppRun s;
        s.store().setInt("devamsayi", 3);
        s.load(game.screen);
        // The press reaches the screen as a click does: in its first frame, after creation
        // and before the first update.
        const std::string enter = std::string(game.controller) + ".devam_oyunagirdi";
        s.engine().postUi([&s, enter] { s.call(enter); });
        s.frames(1);
        EXPECT_EQ(s.store().getInt("devamsayi"), 2);
    }
}

TEST(Cikis, LeavesWithoutStoringAndKeepsTheSpentContinue) {
    AppRun s;
    s.store().setText("globalHyl", "a new job");
    s.store().setInt("devamsayi", 2);
    enterSans(s);
    playThreePulls(s);
    s.click("GameControl.Devam");  // the prize total is stored on continue
    const auto before = s.store().snapshot();
    s.click("GameControl.geributon");
    EXPECT_EQ(s.store().snapshot(), before);
    EXPECT_EQ(s.store().getInt("devamsayi"), 1);
    EXPECT_EQ(s.store().getInt("tmm"), 0);
}

// Two identical visits (same seed), one finished with OK and one with the back key.
TEST(BackKey, OnTheReadingGivesTheSameResultAsOk) {
    AppRun ok, back;
    ok.seed(42);
    back.seed(42);
    playToReading(ok);
    playToReading(back);
    back.back();
    ASSERT_EQ(back.store().getInt("tmm"), 1);
    ok.click("GameControl.tamambuton");
    EXPECT_EQ(back.store().snapshot(), ok.store().snapshot());
    EXPECT_EQ(back.events().size(), ok.events().size());
}

TEST(BackKey, DoesNothingBeforeTheReadingShows) {
    AppRun s;
    enterSans(s);
    playThreePulls(s);
    s.click("GameControl.Devam");
    s.click("GameControl.AnalizBtn");
    s.back();
    EXPECT_EQ(s.store().getInt("tmm"), 0);
    EXPECT_EQ(s.store().getText(wishslots::kWish.key(1)), "");
}

TEST(BackKey, TogetherWithOkInOneFrameRecordsOnce) {
    AppRun s;
    playToReading(s);
    s.engine().pressBack();
    s.click("GameControl.tamambuton");
    EXPECT_EQ(s.store().getInt("tmm"), 1);
    EXPECT_EQ(s.store().getText(wishslots::kWish.key(2)), "");
}

}  // namespace
}  // namespace zuvo::testing
