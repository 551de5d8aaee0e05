// The knowledge reading: the percentage bands of the right answers at their edges, and a quiz
// played to the end into a wish slot.
#include <gtest/gtest.h>

#include "readings/ReadingTable.h"
#include "names/SlotKeys.h"

namespace zuvo::testing {
namespace {

// Checks how a count of right answers becomes a percentage and how that result is kept. The first
// two tests write the count straight into the store under "dogruint" and call RandomYuzde, which
// takes it from there. The other two play the quiz through its screen to the reading, then leave
// by OK or by the back key and look in the store for the filled wish slot. Each run has its own
// AppRun, so the slot counter "tmm" starts from what that run set.
TEST(KnowledgeRandomYuzde, DrawsFromTheBandOfTheRightAnswers) {
    struct Band {
        int right, low, high;
    };
    // Neighbouring bands overlap, and counts 2 and 3 share one, as do 5 and 6. A drawn 45, for
    // instance, fits 0, 1, 2 or 3 right, so single draws cannot tell the bands apart; only their
    // ends can.
    const Band bands[] = {{0, 0, 49},  {1, 30, 59}, {2, 40, 69}, {3, 40, 69},
                          {4, 60, 89}, {5, 80, 99}, {6, 80, 99}};
    AppRun s;
    s.open(screens::kQuiz);
    for (auto [right, low, high] : bands) {
        SCOPED_TRACE(std::to_string(right) + " right");
        s.store().setInt("dogruint", right);
        // Equality needs both ends of the band to turn up, so a band that is too narrow fails just
        // as one that is too wide.
        EXPECT_EQ(drawnRange(600,
                             [&] {
                                 knowledgeReading(s).RandomYuzde();
                                 return knowledgeReading(s).yuzdeint;
                             }),
                  (DrawnRange{low, high}));
        EXPECT_EQ(knowledgeReading(s).dogruint, right);
    }
}

TEST(KnowledgeRandomYuzde, ANegativeCountKeepsThePercentage) {
    AppRun s;
    s.open(screens::kQuiz);
    const int drawnAtCreation = knowledgeReading(s).yuzdeint;
    EXPECT_GE(drawnAtCreation, 30);
    EXPECT_LE(drawnAtCreation, 99);
    // No band takes -1, so the call must leave the value drawn at creation.
    s.store().setInt("dogruint", -1);
    knowledgeReading(s).RandomYuzde();
    EXPECT_EQ(knowledgeReading(s).yuzdeint, drawnAtCreation);
}

// A whole visit, for each count of right answers that has a band of its own: the pause draws
// from this quiz's band, and OK stores what the reading shows in the next wish slot.
TEST(KnowledgeReading, APlayedQuizLandsInTheNextSlotWithItsBand) {
    struct Case {
        int right, low, high;
    };
    for (auto [right, low, high] : {Case{5, 80, 99}, Case{0, 0, 49}, Case{3, 40, 69}}) {
        SCOPED_TRACE(std::to_string(right) + " right");
        AppRun s;
        s.store().setInt("ilkk", 1);
        s.store().setText("name", "Ada");
        s.store().setText("globalHyl", "a new job");
        // The visit spends one continue, 2 to 1, which is the value the completion event carries
        // below.
        s.store().setInt("devamsayi", 2);
        // With three slots already counted, OK must raise the counter to 4 and write under the
        // keys of slot 4.
        s.store().setInt("tmm", 3);
        enterQuiz(s);
        playQuiz(s, right);
        EXPECT_EQ(s.text("BilgiText.yuzde"), "%0") << "the percentage shows only with OK";
        reachQuizReading(s);
        if (s.services().adverts.cover().kind != AdvertCover::Kind::None) s.closeAdvert();
        const int percentage = knowledgeReading(s).yuzdeint;
        EXPECT_GE(percentage, low);
        EXPECT_LE(percentage, high);
        EXPECT_EQ(s.text("BilgiText.yuzde"), "%" + std::to_string(percentage));
        const std::string shown = s.text("BilgiText.askText");
        EXPECT_EQ(shown, knowledgeReading(s).reading(knowledgeReading(s).message));

        s.click("BilgiController.tamambuton");
        EXPECT_EQ(s.store().getInt("tmm"), 4);
        EXPECT_EQ(s.store().getText(wishslots::kWish.key(4)), "a new job");
        EXPECT_EQ(s.store().getText(wishslots::kTitle.key(4)),
                  "Ada & “a new job” - You Tested Your Knowledge");
        EXPECT_EQ(s.store().getFloat(wishslots::kPercentage.key(4)), static_cast<float>(percentage));
        EXPECT_EQ(s.store().getText(wishslots::kReading.key(4)), shown);
        auto event = s.lastEvent("BILGI - COMPLETE");
        ASSERT_TRUE(event);
        EXPECT_EQ(event->value, 1.0f) << "the continue count after the visit";
        s.frames(1);
        EXPECT_EQ(s.screen(), screens::kMainMenu);
    }
}

TEST(KnowledgeReading, TheBackKeyOnTheReadingFinishesAsOkDoes) {
    AppRun s;
    s.store().setText("globalHyl", "a new job");
    enterQuiz(s);
    playQuiz(s, 2);
    reachQuizReading(s);
    if (s.services().adverts.cover().kind != AdvertCover::Kind::None) s.closeAdvert();
    // Taken before leaving, to compare with slot 1: "tmm" was not set here, so the count goes from
    // 0 to 1.
    const std::string shown = s.text("BilgiText.askText");
    s.back();
    EXPECT_EQ(s.store().getInt("tmm"), 1);
    EXPECT_EQ(s.store().getText(wishslots::kReading.key(1)), shown);
    EXPECT_TRUE(s.lastEvent("BILGI - COMPLETE"));
}

}  // namespace
}  // namespace zuvo::testing
