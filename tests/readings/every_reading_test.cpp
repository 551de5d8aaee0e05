// What the four readings do alike: every text can be drawn and none more than another, the texts
// and the title are composed from the two names in each language with empty places for a
// missing one, and an unknown language composes and draws nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "names/Games.h"
#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

// Drives each reading through the real screens and compares what its component holds afterwards.
// The two parameterised tests run once for each row of kReadings and open the screen directly,
// while the word-for-word test walks its own list of cases, finds the row by component name and
// lets the row's open step store both names. Each run builds a new AppRun, so no stored name,
// language or draw carries over. Settings go into the store before the screen opens, and the
// component is fetched only after that.
class EveryReading : public ::testing::TestWithParam<ReadingRow> {};

TEST_P(EveryReading, RandomADrawsEachTextAlike) {
    const ReadingRow& row = GetParam();
    AppRun s;
    s.open(row.screen);
    ReadingComponent& r = row.reading(s);
    // One place more than there are texts, because message counts from 1 and is used as the index
    // directly; place 0 stays unused.
    std::vector<int> seen(static_cast<std::size_t>(row.readingCount) + 1, 0);
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        r.RandomA();
        // These two must be ASSERTs: a message outside 1 to readingCount ends the test here,
        // before it can index past the end of seen.
        ASSERT_GE(r.message, 1);
        ASSERT_LE(r.message, row.readingCount);
        ++seen[static_cast<std::size_t>(r.message)];
    }
    // A fifth either side of the even share: far outside chance, and a text left out or
    // drawn twice as often as the others falls well beyond it.
    const int share = draws / row.readingCount;
    for (int n = 1; n <= row.readingCount; ++n) {
        // Multiplying first keeps the integer division from cutting 4 / 5 down to 0. With 20
        // texts, for example, the share is 1000 and each text must come up 801 to 1199 times,
        // since both bounds are strict.
        EXPECT_GT(seen[static_cast<std::size_t>(n)], share * 4 / 5) << "reading " << n;
        EXPECT_LT(seen[static_cast<std::size_t>(n)], share * 6 / 5) << "reading " << n;
    }
}

TEST_P(EveryReading, AnUnknownLanguageComposesNothingAndDrawsNothing) {
    const ReadingRow& row = GetParam();
    AppRun s;
    // The composing cases below use languages 0 and 1, so 2 is the first value past them. Both
    // names are stored as well, so that missing names can't be the cause of an empty result.
    s.store().setInt("_language_index", 2);
    s.store().setText("name", "Ada");
    s.store().setText("globalHyl", "a new job");
    s.open(row.screen);
    const std::string askText = std::string(row.component) + ".askText";
    // Taken after opening and before the draw, as the baseline: the label must still show this
    // text once RandomA and a further frame have run.
    const std::string laidOut = s.text(askText);
    row.reading(s).RandomA();
    s.frames(1);
    const ReadingComponent& r = row.reading(s);
    EXPECT_TRUE(r.readings.empty());
    // Drawn texts are numbered from 1, so 0 means that no text was chosen.
    EXPECT_EQ(r.message, 0);
    EXPECT_EQ(r.sostext, "");
    EXPECT_EQ(s.text(askText), laidOut);
}

// The rows above are how a test reaches each reading; the games table says which games end in
// one. A game given a reading there and not here (or the other way round) fails here, so the
// checks above never quietly leave a reading out.
TEST(EveryReading, TheTableHoldsEveryGameThatEndsInAReading) {
    std::vector<std::pair<std::string, std::string>> fromGames, fromRows;
    for (const auto& game : games::kGames)
        if (game.reading) fromGames.emplace_back(game.reading, game.screen);
    for (const auto& row : kReadings) fromRows.emplace_back(row.component, row.screen);
    EXPECT_EQ(fromRows, fromGames);
}

// The component name becomes the last part of the test name, as in
// Readings/EveryReading.RandomADrawsEachTextAlike/SansText. GoogleTest needs these names unique
// and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Readings, EveryReading, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.component); });

// One row of each reading's texts is checked word for word at its start (and its end where the
// signature closes it); every text of the reading is checked for the names it is filled with.
TEST(ReadingTexts, ComposeFromBothNamesInTheLanguage) {
    struct Case {
        const char* component;
        int language;
        std::string name, second, title;
        int number;
        std::string start, end;
    };
    const Case cases[] = {
        {"AskText", 0, "Ada", "Deniz", "Ada & Deniz Love Test", 6,
         "Deniz & Ada looks really the perfect duo. Your harmony is great. Ada, Change and "
         "development is very important for Deniz. ",
         ""},
        {"AskText", 1, "Ada", "Deniz", "Ada & Deniz Aşk Testi", 6,
         "Deniz & Ada gerçekten mükemmel ikili görünüyor. Uyumunuz harika. Deniz için değişim "
         "ve gelişim çok önemli Ada. ",
         ""},
        {"AskText", 0, "Ada", "", "Ada &  Love Test", 6,
         " & Ada looks really the perfect duo. Your harmony is great. Ada, Change and "
         "development is very important for . ",
         ""},
        {"AskText", 1, "", "Deniz", " & Deniz Aşk Testi", 6,
         "Deniz &  gerçekten mükemmel ikili görünüyor. Uyumunuz harika. Deniz için değişim ve "
         "gelişim çok önemli . ",
         ""},

        {"BilgiText", 0, "Ada", "a new job", "Ada & “a new job” - You Tested Your Knowledge", 4,
         "You quickly answered questions that most people couldn't answer or thought a lot. "
         "Congratulations Ada",
         ""},
        {"BilgiText", 1, "Ada", "a new job", "Ada, “a new job” için bilgisini test etti", 4,
         "Çoğu insanın cevaplayamadığı ya da uzun uzun düşündüğü sorulara hızla cevap verdin. "
         "Tebrikler Ada",
         ""},
        {"BilgiText", 0, "", "", " & “” - You Tested Your Knowledge", 4,
         "You quickly answered questions that most people couldn't answer or thought a lot. "
         "Congratulations ",
         ""},
        {"BilgiText", 1, "", "", ", “” için bilgisini test etti", 4,
         "Çoğu insanın cevaplayamadığı ya da uzun uzun düşündüğü sorulara hızla cevap verdin. "
         "Tebrikler ",
         ""},

        {"BulmacaText", 0, "Ada", "a new job", "Ada & “a new job” - You Solved The Secrets", 12,
         "People live as long as they imagine Ada, ",
         ", Ada. See you in another wish. Zuvo is always with you."},
        {"BulmacaText", 1, "Ada", "yeni bir iş", "Ada, “yeni bir iş” için sırları çözdü", 12,
         "İnsan hayal ettiği müddetçe yaşar Ada. ",
         "sevgili Ada. Bir başka dileğinde görüşmek üzere. Zuvo hep seninle."},
        {"BulmacaText", 0, "", "a new job", " & “a new job” - You Solved The Secrets", 12,
         "People live as long as they imagine , ",
         ", . See you in another wish. Zuvo is always with you."},
        {"BulmacaText", 1, "", "", ", “” için sırları çözdü", 12,
         "İnsan hayal ettiği müddetçe yaşar . ",
         "sevgili . Bir başka dileğinde görüşmek üzere. Zuvo hep seninle."},

        {"SansText", 0, "Ada", "a new job", "Ada, you saw your chance for “a new job”", 13,
         "I want you to read this before looking at your wish score Ada",
         ". See you. Zuvo is always with you."},
        {"SansText", 1, "Ada", "a new job", "Ada, “a new job” için şansını gördü", 13,
         "Dilek puanına bakmadan önce bu yazdığımı okumanı istiyorum Ada",
         ". Görüşmek üzere. Zuvo hep seninle."},
        {"SansText", 0, "", "a new job", ", you saw your chance for “a new job”", 13,
         "I want you to read this before looking at your wish score ",
         ". See you. Zuvo is always with you."},
        {"SansText", 1, "", "a new job", ", “a new job” için şansını gördü", 13,
         "Dilek puanına bakmadan önce bu yazdığımı okumanı istiyorum ",
         ". Görüşmek üzere. Zuvo hep seninle."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.component) + ", language " + std::to_string(c.language) + ", '" +
                     c.name + "' & '" + c.second + "'");
        const ReadingRow& reading = row(c.component);
        AppRun s;
        s.store().setInt("_language_index", c.language);
        reading.open(s, c.name, c.second);
        const ReadingComponent& r = reading.reading(s);
        EXPECT_EQ(reading.second(s), c.second);
        EXPECT_EQ(r.sostext, c.title);
        ASSERT_EQ(r.readings.size(), static_cast<std::size_t>(reading.readingCount));
        const std::string& telling = r.reading(c.number);
        EXPECT_TRUE(telling.starts_with(c.start)) << telling;
        EXPECT_TRUE(telling.ends_with(c.end)) << telling;
        for (int n = 1; n <= reading.readingCount; ++n) {
            const std::string& text = r.reading(n);
            EXPECT_EQ(text.find('{'), std::string::npos) << n;
            if (!c.name.empty()) {
                EXPECT_NE(text.find(c.name), std::string::npos) << n;
            }
            if (!c.second.empty()) {
                EXPECT_NE(text.find(c.second), std::string::npos) << n;
            }
        }
    }
}

}  // namespace
}  // namespace zuvo::testing
