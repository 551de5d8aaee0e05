// The result card as the window draws it, off the screen, and reads back from its PNG file.
// Runs under Xvfb or with SDL_VIDEODRIVER=offscreen.
#include "WindowFixture.h"
#include "desktop/paint/ResultCardPicture.h"
#include "shell/BarColor.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

using testing::Png;
using testing::Rgb;
using testing::rgbOf;

ResultCard englishCard() {
    return {"Luck Machine",
            "a new job",
            "Selin, you saw your chance for a new job",
            86,
            barColor(43),
            "My luck machine has a heart of gold, Selin, and it beats faster when someone with a "
            "real wish stands before it. Today it beat very fast. Your wish is real, and real "
            "wishes deserve real courage. Think of one thing you have been afraid to try for "
            "your wish, and try it this month. Fortune notices brave people the way a "
            "lighthouse notices ships in the night.",
            "Your fate, read in the crystal ball by Zuvo the wizard",
            "Zuvo · wishes and fate"};
}

ResultCard turkishCard() {
    return {"Şans Makinesi",
            "yeni bir iş",
            "Selin, yeni bir iş için şansını gördü",
            64,
            barColor(32),
            "Şans makinemin altından bir kalbi var Selin; gerçek bir dileği olan biri önünde "
            "durduğunda daha hızlı atar. Bugün çok hızlı attı. Dileğin gerçek ve gerçek "
            "dilekler cesareti hak eder. Görüşmek üzere...",
            "Kaderin, büyücü Zuvo'nun kristal küresinde okundu",
            "Zuvo · dilekler ve kader"};
}

// Text on the card is light on a dark panel.
bool lit(const Rgb& c) {
    return c.luminance() > 150;
}

// Drawn off the screen: no screen is shown.
class CardPicture : public WindowInput {
  protected:
    CardPicture() : WindowInput(450, 800, nullptr) {}
    Png draw(const ResultCard& card, const std::string& name = "card.png") {
        std::string error = desktop->saveCard(card, folder.file(name));
        EXPECT_EQ(error, "");
        return Png(folder.file(name));
    }

    testing::TempDir folder;
};

TEST_F(CardPicture, IsDrawnInBothLanguagesWithItsTextsInTheirPlaces) {
    using namespace card_layout;
    for (const ResultCard& card : {englishCard(), turkishCard()}) {
        SCOPED_TRACE(card.heading);
        Png png = draw(card);
        ASSERT_TRUE(png.loaded());
        EXPECT_EQ(png.width(), kResultCardWidth);
        EXPECT_EQ(png.height(), kResultCardHeight);
        for (const Rect* area :
             {&kHeading, &kWish, &kPercent, &kTitle, &kReading, &kSignature, &kAppName})
            EXPECT_GT(png.count(*area, lit), 200) << "text at " << area->x << "," << area->y;
    }
    // The same places stay dark where a card has nothing to say.
    ResultCard blank = englishCard();
    blank.title.clear();
    blank.reading.clear();
    Png png = draw(blank);
    EXPECT_EQ(png.count(kTitle, lit), 0);
    EXPECT_EQ(png.count(kReading, lit), 0);
}

TEST_F(CardPicture, TurkishLettersAreDrawnAndNotTheirStandIns) {
    // Letters the fonts have not been asked for before: the card must bring them itself, or
    // the font draws its stand-in for every one of them.
    ResultCard turkish = englishCard(), standIns = englishCard();
    turkish.title = "ĞğŞşİı";
    standIns.title = "??????";
    // The stand-ins first, twice, so that the Turkish card meets fonts of every size it needs
    // and differs from them only by its letters.
    draw(standIns, "b.png");
    Png b = draw(standIns, "b.png");
    Png a = draw(turkish, "a.png");
    int differing = 0;
    const Rect& t = card_layout::kTitle;
    for (int y = static_cast<int>(t.y); y < static_cast<int>(t.y + t.h); ++y)
        for (int x = static_cast<int>(t.x); x < static_cast<int>(t.x + t.w); ++x)
            if (a.at(x, y).distance(b.at(x, y)) > 40) ++differing;
    EXPECT_GT(differing, 200);
}

TEST_F(CardPicture, TheBarHasTheColourOfItsBandAndTheLengthOfThePercentage) {
    using card_layout::kBar;
    for (int percentage : {8, 25, 45, 65, 92}) {
        SCOPED_TRACE(percentage);
        ResultCard card = englishCard();
        card.percentage = percentage;
        card.bar = barColor(barWidth(static_cast<float>(percentage)));
        Png png = draw(card);
        float middle = kBar.y + kBar.h / 2;
        float end = kBar.x + kBar.w * static_cast<float>(percentage) / 100;
        EXPECT_LE(png.around({kBar.x + 14, middle}, 2).distance(rgbOf(card.bar)), 6);
        EXPECT_LE(png.around({end - 14, middle}, 2).distance(rgbOf(card.bar)), 6);
        EXPECT_GT(png.around({end + 14, middle}, 2).distance(rgbOf(card.bar)), 60);
    }
}

}  // namespace
}  // namespace zuvo
