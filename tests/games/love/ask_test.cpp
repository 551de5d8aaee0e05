// The love test: the continue needs a partner's name of two characters, ten answers end the
// test exactly once, the questions come from the language's table (none for an unknown
// language), the partner's sign is not kept, and the finish sends its event on every result.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/love/BurcDropAsk.h"
#include "games/love/LoveSteps.h"
#include "localization/Keys.h"

namespace zuvo::testing {
namespace {

// Logged when the end of the test offers the video, whether one is loaded or not, so counting it
// tells how often the end has run.
const char* const kOffered = "Ödüllü reklam bi kere gösterildi";

TEST(Ask, ContinueIsOfferedFromTwoCharacters) {
    struct Case {
        const char* name;
        bool offered;
    };
    AppRun s;
    s.open(screens::kLove);
    // "Ş" takes two bytes in UTF-8 but is one character: it must be refused, which shows that
    // characters are counted and not bytes.
    for (const Case& c : {Case{"", false}, Case{"D", false}, Case{"Ş", false}, Case{"De", true},
                          Case{"Şu", true}, Case{"Deniz", true}}) {
        SCOPED_TRACE(c.name);
        s.object("Ask.mInputField").widgetAs<TextField>()->setText(c.name);
        s.frames(1);
        EXPECT_EQ(s.shown("Ask.DevamBtn"), c.offered);
    }
}

TEST(Ask, ContinueSpendsOneContinueAndShowsTheFirstQuestion) {
    AppRun s;
    // Two, so that spending one leaves 1 and can be told from a counter that was simply cleared.
    s.store().setInt("devamsayi", 2);
    enterAsk(s);
    EXPECT_EQ(s.store().getInt("devamsayi"), 1);
    EXPECT_FALSE(s.shown("Canvas/NamePanel"));
    EXPECT_TRUE(s.shown("Ask.oyunsahne"));
    EXPECT_EQ(s.text("Ask.sayitext"), "1");
    const Ask& ask = loveTest(s);
    // message numbers the questions from 1 and the array starts at 0, so question 1 is a[0].
    EXPECT_EQ(s.text("Ask.askText"), ask.a[static_cast<std::size_t>(ask.message - 1)]);
    EXPECT_FALSE(s.shown("Ask.tamambuton"));
}

TEST(Ask, TenAnswersEndTheTestOnce) {
    AppRun s;
    enterAsk(s);
    // The counter starts at 1 with the first question, so nine answers bring it to 10 and the
    // tenth question is still open.
    answer(s, 9);
    EXPECT_EQ(loveTest(s).sonsayi, 10);
    EXPECT_EQ(s.text("Ask.sayitext"), "10");
    EXPECT_TRUE(s.shown("Ask.oyunsahne"));
    EXPECT_FALSE(s.shown("Ask.sonsahne"));
    EXPECT_FALSE(s.shown("Ask.loadingObj"));

    answer(s, 1);  // the frame of the tenth answer runs the update that ends the test
    EXPECT_TRUE(s.shown("Ask.sonsahne"));
    EXPECT_FALSE(s.shown("Ask.oyunsahne"));
    EXPECT_FALSE(s.shown("Ask.kupyazi"));
    EXPECT_TRUE(s.shown("Ask.loadingObj"));
    EXPECT_FALSE(s.shown("Ask.AnalizBtn"));
    // The end leaves this value in place of the count. It must still be there after the 30 seconds
    // below, with the offer logged once; otherwise a later frame would have ended the test again.
    EXPECT_EQ(loveTest(s).sonsayi, Ask::kEndHandled);
    // Long enough for the loading pause to run out as well, so the reading and its OK button are
    // checked after it.
    s.wait(30);
    EXPECT_EQ(loveTest(s).sonsayi, Ask::kEndHandled);
    EXPECT_EQ(s.timesLogged(kOffered), 1);
    EXPECT_TRUE(s.shown("Ask.tamambuton"));
    EXPECT_TRUE(s.shown("Ask.metinObj"));
    EXPECT_FALSE(s.shown("Ask.geributon"));
}

// The banner goes and the video is offered at the end, once, whether a video is there or not;
// without one the test goes on to the reading all the same.
TEST(Ask, EndClosesTheBannerAndOffersTheVideoOnce) {
    for (bool videoLoaded : {true, false}) {
        SCOPED_TRACE(videoLoaded ? "a video loaded" : "no video");
        // A fill rate of 0 means that no advert is ever found, which gives the round without a
        // video.
        AppRun s(ZUVO_SOURCE_DIR, videoLoaded ? "" : R"({"adverts.fillRate": 0})");
        s.store().setInt("altinsayi", 5);
        enterAsk(s);
        s.wait(1.1f);  // time for a video to load
        // Without fill the banner finds no advert either.
        EXPECT_EQ(s.services().adverts.bannerShown(), videoLoaded);
        EXPECT_EQ(s.services().adverts.rewardedVideo().isLoaded(), videoLoaded);
        answer(s, Ask::kAnswerCount);
        EXPECT_FALSE(s.services().adverts.bannerShown());
        EXPECT_EQ(s.services().adverts.cover().kind,
                  videoLoaded ? AdvertCover::Kind::Video : AdvertCover::Kind::None);
        if (videoLoaded) {
            EXPECT_EQ(s.services().adverts.cover().offer,
                      std::vector<std::string>{"video_gives_gold"})
                << "the video says what it gives as it starts";
        }
        // The 20 seconds on top of the pause let the video play out and pay its gold before the
        // checks.
        s.wait(AnalysedGame::kLoadingSeconds + 20);
        EXPECT_TRUE(s.shown("Ask.tamambuton"));
        EXPECT_EQ(s.timesLogged("Banner Kapatıldı"), 1);
        EXPECT_EQ(s.timesLogged(kOffered), 1);
        EXPECT_EQ(s.timesLogged("HandleRewardBasedVideoOpened event received"),
                  videoLoaded ? 1 : 0);
        EXPECT_EQ(s.timesLogged("Reward based video ad is not ready yet"), videoLoaded ? 0 : 1);
        // The video adds 20 to the 5 stored at the start, which makes 25; without a video the 5
        // stays.
        EXPECT_EQ(s.store().getInt("altinsayi"), videoLoaded ? 25 : 5) << "the video's gold";
    }
}

// Answers that land in one frame: the counter must not step over the end.
TEST(Ask, AnswersPastTheTenthAreNotCounted) {
    AppRun s;
    enterAsk(s);
    answer(s, 9);
    // Called directly, so no update runs between the two: the first call takes the counter from 10
    // to its end value and the second must leave it there.
    s.call("Ask.Randomm");
    s.call("Ask.Randomm");
    EXPECT_EQ(loveTest(s).sonsayi, Ask::kEndCounter);
    // The end is handled by the update, so it takes one more frame to show.
    s.frames(1);
    EXPECT_TRUE(s.shown("Ask.sonsahne"));
}

TEST(Ask, QuestionsComeFromTheLanguagesTable) {
    struct Case {
        int language;
        // Rows are counted from 1: row4 is a[3] and row34 is a[33].
        std::string row4, row9, row25, row34;
    };
    const Case cases[] = {
        {0, "Is there love despite the distance?", "Should there be mercy in love?",
         "Do you believe in fate?", "Have you ever wondered about me?"},
        {1, "Mesafelere rağmen aşk yaşanır mı?", "Aşkta merhamet olmalı mı?",
         "Sen de kadere inanır mısın?", "Beni hiç merak ettin mi?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        AppRun s;
        s.store().setInt("_language_index", c.language);
        s.open(screens::kLove);
        const Ask& ask = loveTest(s);
        EXPECT_EQ(ask.a[3], c.row4);
        EXPECT_EQ(ask.a[8], c.row9);
        EXPECT_EQ(ask.a[24], c.row25);
        EXPECT_EQ(ask.a[33], c.row34);
        // Any question can be drawn, so a gap anywhere in the array would sooner or later show as
        // a blank question.
        for (const auto& q : ask.a) EXPECT_FALSE(q.empty());
    }
}

TEST(Ask, AnUnknownLanguageLeavesTheQuestionEmptyAndStillEndsAfterTen) {
    AppRun s;
    // Only 0 and 1 have a table of questions, as the cases above show; 2 has none.
    s.store().setInt("_language_index", 2);
    enterAsk(s);
    for (const auto& q : loveTest(s).a) EXPECT_EQ(q, "");
    EXPECT_EQ(s.text("Ask.askText"), "");
    // Answers are counted even with no question to show, so the visit cannot get stuck.
    answer(s, 9);
    EXPECT_FALSE(s.shown("Ask.sonsahne"));
    answer(s, 1);
    EXPECT_TRUE(s.shown("Ask.sonsahne"));
}

// Every question can come, and one may follow itself.
TEST(Ask, EveryAnswerDrawsAnyOfTheFiftyQuestions) {
    AppRun s;
    s.open(screens::kLove);
    Ask& ask = loveTest(s);
    std::set<int> seen;
    bool repeated = false;
    // With 50 questions drawn evenly, 2000 draws give each about 40 turns, and about 40 draws
    // repeat the one before. Missing a question by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int before = ask.message;
        // Put back to 1 each round: at its end value the counter stops taking answers, and the
        // loop is about the draw alone.
        ask.sonsayi = 1;
        ask.Randomm();
        ASSERT_GE(ask.message, 1);
        ASSERT_LE(ask.message, Ask::kQuestionCount);
        seen.insert(ask.message);
        repeated = repeated || ask.message == before;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Ask::kQuestionCount));
    EXPECT_TRUE(repeated);
}

TEST(BurcDropAsk, OffersTheTwelveSignsTranslatedAndKeepsNothing) {
    struct Case {
        int language;
        const char* table;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{0, "en", "Aquarius", "Capricorn"}, Case{1, "tr", "Kova", "Oğlak"}}) {
        SCOPED_TRACE(c.table);
        AppRun s;
        // The language is stored twice, as a number and as the name of a text table, and the two
        // are kept in step here.
        s.store().setInt("_language_index", c.language);
        s.store().setText("_language", c.table);
        // Differs from the 7 selected below, so a selection that was written here would change the
        // snapshot.
        s.store().setInt("burcsayi", 4);
        s.open(screens::kLove);
        const auto& options = s.object("Canvas/NamePanel/Sign").widgetAs<Dropdown>()->options;
        // Must hold before front() and back() are read, which need a list that is not empty.
        ASSERT_EQ(options.size(), keys::kSigns.size());
        EXPECT_EQ(options.front(), c.first);
        EXPECT_EQ(options.back(), c.last);
        // Whatever the opening itself writes is in the store before the snapshot is taken, so the
        // comparison covers the selection alone.
        s.frames(1);
        const auto before = s.store().snapshot();
        s.select("Canvas/NamePanel/Sign", 7);
        s.frames(2);
        EXPECT_EQ(s.store().snapshot(), before);
    }
}

TEST(Ask, EveryFinishSendsItsEventWithTheContinueCount) {
    AppRun s;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Set again for each visit: entering spends one of the 3, and the event carries the 2 that
        // are left.
        s.store().setInt("devamsayi", 3);
        playToReading(s);
        s.click("Ask.tamambuton");
        ASSERT_TRUE(s.lastEvent("ASK - COMPLETE"));
        EXPECT_EQ(s.lastEvent("ASK - COMPLETE")->value, 2.0f);
        // Each finish adds one, so the second visit in the same run must count and send its event
        // too.
        EXPECT_EQ(s.store().getInt("tmm"), visit);
        EXPECT_EQ(s.screen(), screens::kMainMenu);
    }
}

TEST(Ask, BackLeavesWithoutStoringAndKeepsTheSpentContinue) {
    AppRun s;
    s.store().setInt("devamsayi", 1);
    enterAsk(s);
    answer(s, 4);
    // Taken after the continue is spent and four answers are given, so any difference can come
    // only from leaving.
    const auto before = s.store().snapshot();
    s.click("Ask.geributon");
    EXPECT_EQ(s.store().snapshot(), before);
    EXPECT_EQ(s.store().getInt("devamsayi"), 0);
    EXPECT_EQ(s.screen(), screens::kMainMenu);
}

}  // namespace
}  // namespace zuvo::testing
