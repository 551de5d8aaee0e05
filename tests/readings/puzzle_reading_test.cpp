// The puzzle reading: a percentage of 30 to 99 drawn and shown when the screen opens, the twenty
// readings and the title of each language, empty places for a missing name or wish, nothing for
// an unknown language, and the stored result equal to the one shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/puzzle/PuzzleSteps.h"

namespace zuvo::testing {
namespace {

// Checks the puzzle screen from its opening to the stored result, by way of the reading component,
// the text on screen and the store. The percentage belongs to the opening of the screen, while the
// reading text is compared only after the board is solved and the reading reached. Tests that play
// through therefore keep the order of start, solve, one frame, then reach the reading. Language,
// name and wish go into the store before the screen opens.
TEST(BulmacaText, PercentageIsFrom30To99AndShownFromCreation) {
    AppRun s;
    int lowest = 100, highest = 0;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        s.seed(seed);
        s.open(screens::kPuzzle);
        const int drawn = puzzleReading(s).yuzdeint;
        ASSERT_GE(drawn, BulmacaText::kLowestPercent) << "seed " << seed;
        ASSERT_LE(drawn, BulmacaText::kHighestPercent) << "seed " << seed;
        // Compared right after opening, with no frame or click in between, so the label has to be
        // filled by the opening itself.
        ASSERT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(drawn)) << "seed " << seed;
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    EXPECT_EQ(lowest, 30);
    EXPECT_EQ(highest, 99);
}

TEST(BulmacaText, RandomADrawsEveryReadingAlike) {
    AppRun s;
    s.open(screens::kPuzzle);
    BulmacaText& r = puzzleReading(s);
    std::vector<int> seen(BulmacaText::kReadingCount + 1, 0);
    // 20000 draws over twenty readings average 1000 each, with a usual spread of about 31. The
    // limits of 800 and 1200 are thus more than six spreads away, yet a reading favoured by a
    // quarter would fail.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        r.RandomA();
        ASSERT_GE(r.message, 1);
        ASSERT_LE(r.message, BulmacaText::kReadingCount);
        ++seen[static_cast<std::size_t>(r.message)];
    }
    for (int n = 1; n <= BulmacaText::kReadingCount; ++n) {
        EXPECT_GT(seen[n], 800) << "reading " << n;
        EXPECT_LT(seen[n], 1200) << "reading " << n;
    }
}

TEST(BulmacaText, ComposesTitleAndReadingsInTheLanguage) {
    struct Case {
        int language;
        std::string name, wish, title, reading12Start, reading12End;
    };
    // The last case leaves out both texts: the title keeps its comma and the two spaces that stood
    // around the wish.
    const Case cases[] = {
        {0, "Ada", "a new job", "Ada & a new job - You Solved The Secrets",
         "People live as long as they imagine Ada, ",
         ", Ada. See you in another wish. Zuvo is always with you."},
        {1, "Ada", "yeni bir iş", "Ada, yeni bir iş için sırları çözdü",
         "İnsan hayal ettiği müddetçe yaşar Ada. ",
         "sevgili Ada. Bir başka dileğinde görüşmek üzere. Zuvo hep seninle."},
        {0, "", "a new job", " & a new job - You Solved The Secrets",
         "People live as long as they imagine , ",
         ", . See you in another wish. Zuvo is always with you."},
        {1, "", "", ",  için sırları çözdü", "İnsan hayal ettiği müddetçe yaşar . ",
         "sevgili . Bir başka dileğinde görüşmek üzere. Zuvo hep seninle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.language) + ", '" + c.name + "', '" + c.wish +
                     "'");
        AppRun s;
        s.store().setInt("_language_index", c.language);
        s.store().setText("name", c.name);
        s.store().setText("globalHyl", c.wish);
        s.open(screens::kPuzzle);
        const BulmacaText& r = puzzleReading(s);
        EXPECT_EQ(r.sostext, c.title);
        // The size is asserted first because reading(12) and the loop below count on all twenty
        // being present.
        ASSERT_EQ(r.readings.size(), static_cast<std::size_t>(BulmacaText::kReadingCount));
        EXPECT_EQ(r.reading(12).rfind(c.reading12Start, 0), 0u) << r.reading(12);
        EXPECT_TRUE(r.reading(12).ends_with(c.reading12End)) << r.reading(12);
        for (int n = 1; n <= BulmacaText::kReadingCount; ++n) {
            const std::string& text = r.reading(n);
            // An opening brace left in the text would mean a placeholder that was not filled, even
            // where the name or wish is empty.
            EXPECT_EQ(text.find('{'), std::string::npos) << n;
            if (!c.name.empty()) {
                EXPECT_NE(text.find(c.name), std::string::npos) << n;
            }
            // An empty wish would be found in any text, so only a typed one is looked for.
            if (!c.wish.empty()) {
                EXPECT_NE(text.find(c.wish), std::string::npos) << n;
            }
        }
    }
}

TEST(BulmacaText, AnUnknownLanguageComposesNothingButStillDrawsThePercentage) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    s.store().setText("name", "Ada");
    enterPuzzle(s);
    // Kept from before the board is solved, to show that reaching the reading without a known
    // language does not touch the text.
    const std::string laidOut = s.text("BulmacaText.askText");
    solveBoard(s);
    s.frames(1);
    reachPuzzleReading(s);
    const BulmacaText& r = puzzleReading(s);
    EXPECT_TRUE(r.readings.empty());
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.sostext, "");
    EXPECT_EQ(s.text("BulmacaText.askText"), laidOut);
    EXPECT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(r.yuzdeint));
    // The lower bound tells a drawn percentage from an unset 0, which would pass the comparison
    // above as "%0".
    EXPECT_GE(r.yuzdeint, 30);
}

// What the user reads before OK is what the main menu will show, with OK and with the back key;
// the percentage is the one drawn when the screen opened.
TEST(BulmacaText, TheResultShownIsTheOneStored) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "OK");
        AppRun s;
        s.seed(23);
        s.store().setText("name", "Ada");
        s.store().setText("globalHyl", "a new job");
        s.open(screens::kPuzzle);
        // Read before Start is clicked, so a new draw while playing or on reaching the reading
        // would differ from the label and the stored value below.
        const int drawn = puzzleReading(s).yuzdeint;
        s.click("Canvas/Intro/Start");
        solveBoard(s);
        s.frames(1);
        reachPuzzleReading(s);
        s.frames(3);
        // Copied before leaving, since OK and the back key both end on the main menu.
        const std::string shown = s.text("BulmacaText.askText");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(s.text("BulmacaText.yuzde"), "%" + std::to_string(drawn));
        if (backKey) {
            s.back();
        } else {
            s.click("BulmacaController.tamambuton");
        }
        EXPECT_EQ(s.screen(), screens::kMainMenu);
        EXPECT_EQ(s.store().getText("dil1"), shown);
        // Whole numbers up to 99 are exact in a float, so plain equality is enough.
        EXPECT_EQ(s.store().getFloat("yuzdeint1"), static_cast<float>(drawn));
        EXPECT_EQ(s.store().getText("dilsos1"), "Ada & a new job - You Solved The Secrets");
    }
}

}  // namespace
}  // namespace zuvo::testing
