// The four analysed games' screens as a user sees them in the window.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ScreenChecks.h"
#include "WindowFixture.h"
#include "games/puzzle/MainCard.h"
#include "games/puzzle/SceneController.h"
#include "localization/GameMultiLang.h"
#include "names/Games.h"

namespace zuvo {
namespace {

// Where each game that ends in a reading has its title, and how it gets past its first panel.
struct GameScreen {
    const char* screen;
    const char* title;
    const char* start;  // what sets the game going from its first panel, or null
};
const GameScreen kGameScreens[] = {
    {screens::kLove, "Canvas/Title", nullptr},
    {screens::kQuiz, "Canvas/Title", "Canvas/Intro/Start"},
    {screens::kPuzzle, "Hud/Title", "Canvas/Intro/Start"},
    {screens::kSlots, "Canvas/Title", "Canvas/Intro/Start"},
};

// The rows above for the games of the games table that end in a reading, in its order; a game
// without a row fails, so that a new one is not left out of the checks.
std::vector<GameScreen> analysedGameScreens() {
    std::vector<GameScreen> rows;
    for (const games::Game& game : games::kGames) {
        if (!game.reading) continue;
        const auto* row =
            std::find_if(std::begin(kGameScreens), std::end(kGameScreens),
                         [&](const GameScreen& r) { return r.screen == std::string(game.screen); });
        if (row == std::end(kGameScreens))
            ADD_FAILURE() << game.screen << " has no title row";
        else
            rows.push_back(*row);
    }
    EXPECT_EQ(rows.size(), std::size(kGameScreens))
        << "a title row for a game that gives no reading";
    return rows;
}

// The crescent of the sky's moon on the canvas (assets/svg/background.svg), a little wider.
constexpr Rect kCrescent{537, 97, 104, 107};

// The sky's moon stands at the top right of every game screen: a game's title, which stands
// beside it, keeps its letters off the crescent in either language.
TEST_F(WindowInput, AGamesTitleLeavesTheMoonClear) {
    const Rect crescent = CanvasView::fit(450, 800).toWindow(kCrescent);
    for (const GameScreen& game : analysedGameScreens()) {
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(game.screen) + (language ? " tr" : " en"));
            harness.store().setInt("_language_index", language);
            harness.store().setText("_language", language ? "tr" : "en");
            ASSERT_TRUE(harness.load(game.screen));
            harness.frames(2);
            if (game.start) {
                ASSERT_EQ(harness.click(game.start), "");
            }
            testing::Png with = shot("title");
            GameObject* title = object(game.title);
            ASSERT_TRUE(title);
            title->setActive(false);
            testing::Png without = shot("no-title");
            int touched = 0;
            for (int y = static_cast<int>(crescent.y); y < crescent.y + crescent.h; ++y)
                for (int x = static_cast<int>(crescent.x); x < crescent.x + crescent.w; ++x)
                    touched += with.at(x, y).distance(without.at(x, y)) > 2;
            EXPECT_EQ(touched, 0) << "pixels of the moon the title draws over";
        }
    }
}

bool goldText(const testing::Rgb& c) {
    return c.r > 190 && c.g > 150 && c.b < 150;
}

bool knobRed(const testing::Rgb& c) {
    return c.r > 180 && c.g < 110 && c.b < 150;
}

// The machine's lever is pulled where a user takes it, by its knob (its far edge too, which
// once lay outside the machine's pull area), and visibly swings down and back.
TEST_F(WindowInput, TheLeverSwingsWhenItsKnobIsPulled) {
    harness.store().setInt("devamsayi", 3);
    ASSERT_TRUE(harness.load("sans"));
    harness.frames(2);
    ASSERT_EQ(harness.click("Canvas/Intro/Start"), "");
    const Placed* art = SceneLayout::build(harness.engine()).find(object("Machine/Lever/Art"));
    ASSERT_TRUE(art);
    // A point of the upright lever's picture (128 x 512 px: the knob's middle at 64, 58).
    auto at = [&](float x, float y) {
        Vec2 a = art->corners[0], c = art->corners[2];
        return toWindow(Vec2{a.x + (c.x - a.x) * x / 128, a.y + (c.y - a.y) * y / 512});
    };
    const Vec2 knob = at(64, 58);
    const Rect knobBox{knob.x - 12, knob.y - 12, 24, 24};
    EXPECT_GT(shot("upright").count(knobBox, knobRed), 300) << "the knob is where it stands";

    tap(at(110, 58));
    EXPECT_EQ(object("Canvas/Pulls")->widgetAs<Label>()->text, "x2") << "the tap pulled";
    harness.wait(0.2f);
    EXPECT_LT(shot("swung").count(knobBox, knobRed), 100) << "the knob has swung away";
    harness.wait(0.5f);
    EXPECT_GT(shot("back").count(knobBox, knobRed), 300) << "and is back";
}

// The video that starts by itself at the end of the love test says what it gives above the
// wizard, and its close button stands out, ringed in gold, in the corner.
class AdvertsDrawn : public WindowInput {
  protected:
    void wire() override {
        desktop->showAdverts(services.adverts,
                             [](const std::string& key) { return GameMultiLang::GetTraduction(key); });
    }
};

TEST_F(AdvertsDrawn, TheVideoAtTheEndOfTheLoveTestSaysWhatItGives) {
    ASSERT_TRUE(harness.load("ask"));
    harness.wait(1.1f);  // the video has loaded
    ASSERT_EQ(harness.type("Canvas/NamePanel/Name", "Deniz"), "");
    ASSERT_EQ(harness.click("Ask.DevamBtn"), "");
    for (int n = 0; n < 10; ++n) ASSERT_EQ(harness.click("Canvas/Questions/Answers/Yes"), "");
    ASSERT_EQ(services.adverts.cover().kind, AdvertCover::Kind::Video);
    testing::Png png = shot("video");
    const CanvasView view = CanvasView::fit(450, 800);
    EXPECT_GT(png.count(view.toWindow(Rect{60, 190, 600, 90}), goldText), 200) << "+20 gold";
    auto ring = [](const testing::Rgb& c) { return c.r > 120 && c.g > 80 && c.b < 90; };
    EXPECT_GT(png.count(view.toWindow(Rect{610, 10, 120, 120}), ring), 40) << "the ring";
}

// The four games in the smallest window a phone gives (360 x 640), in both languages, from
// their first panel to their reading, as a user reads them: every text at a size that reads, no
// control under something else, and panels over the game that hide what lies under them.
using testing::coveredControls;
using testing::kSmallestReadableText;
using testing::seeThroughShare;
using testing::textsSmallerThan;

struct Language {
    const char* table;
    int index;
    const char* wish;
    friend void PrintTo(const Language& l, std::ostream* out) { *out << l.table; }
};

class GamesAtTheSmallestPhone : public WindowInput, public ::testing::WithParamInterface<Language> {
  protected:
    GamesAtTheSmallestPhone() : WindowInput(360, 640, nullptr) {}

    void open(const char* screen) {
        PreferenceStore& store = harness.store();
        store.setText("_language", GetParam().table);
        store.setInt("_language_index", GetParam().index);
        store.setInt("ilkk", 1);
        store.setText("name", "Selin");
        store.setText("globalHyl", GetParam().wish);
        store.setInt("devamsayi", 3);
        ASSERT_TRUE(harness.load(screen));
        harness.wait(1.1f);  // the banner and the video load as the user looks at the screen
    }
    void step(const std::string& click) { ASSERT_EQ(harness.click(click), "") << click; }
    // Lets a full-screen advert that the game brought up play out or be closed.
    void closeAdvert() {
        if (services.adverts.cover().kind == AdvertCover::Kind::None) return;
        harness.wait(static_cast<float>(services.adverts.times().videoSeconds) + 0.1f);
        if (services.adverts.cover().kind != AdvertCover::Kind::None) {
            ASSERT_EQ(harness.closeAdvert(), "");
        }
    }

    // What the frame on screen shows, checked; `where` names the state in a failure.
    void expectReadable(const std::string& where) {
        harness.frames(2);
        shot(where);  // a whole frame, so that every text on screen reports its size
        EXPECT_EQ(textsSmallerThan(*desktop, kSmallestReadableText), std::vector<std::string>{})
            << where;
        EXPECT_EQ(coveredControls(harness.engine()), std::vector<std::string>{}) << where;
        // Held still, so that two frames differ only by what lies under the panel.
        const SceneLayout layout = SceneLayout::build(harness.engine());
        for (const Placed& p : layout.items())
            if (p.object->animator) p.object->animator->stop();
        const float share = seeThroughShare(harness.engine(), CanvasView::fit(360, 640),
                                            [&] { return shot(where); });
        // A loading bar grows by a pixel or two between the two frames.
        EXPECT_LE(share, 0.001f) << where << ": the game shows through its panel";
    }
};

TEST_P(GamesAtTheSmallestPhone, TheLoveTestReadsToItsReading) {
    open("ask");
    expectReadable("the partner's name");
    ASSERT_EQ(harness.type("Canvas/NamePanel/Name", "Deniz"), "");
    step("Ask.DevamBtn");
    expectReadable("a question");
    for (int n = 0; n < 10; ++n) step("Canvas/Questions/Answers/Yes");
    closeAdvert();
    expectReadable("the loading pause");
    harness.wait(10.2f);
    expectReadable("the reading");
}

TEST_P(GamesAtTheSmallestPhone, TheQuizReadsToItsReadingAndItsLostPanel) {
    open("bilgi");
    expectReadable("the intro");
    step("Canvas/Intro/Start");
    expectReadable("a question");
    step("Canvas/Game/OptionA");
    expectReadable("an answer's feedback");
    for (const char* option : {"OptionB", "OptionC", "OptionD", "OptionA"}) {
        harness.wait(2.1f);
        step(std::string("Canvas/Game/") + option);
    }
    closeAdvert();
    harness.wait(2.1f);
    expectReadable("the loading pause");
    harness.wait(10.2f);
    expectReadable("the reading");

    open("bilgi");
    step("Canvas/Intro/Start");
    harness.wait(29);
    expectReadable("the lost panel");
}

TEST_P(GamesAtTheSmallestPhone, ThePuzzleReadsToItsReadingAndItsLostPanel) {
    open("bulmaca");
    expectReadable("the intro");
    step("Canvas/Intro/Start");
    harness.wait(1.2f);
    expectReadable("the board");
    // Every pair, one after another.
    std::vector<std::vector<std::string>> pairs(SceneController::kPairs);
    for (int c = 0; c < SceneController::gridCols; ++c)
        for (int r = 0; r < SceneController::gridRows; ++r) {
            std::string path = "Game/Card" + std::to_string(c) + std::to_string(r);
            auto* card = object(path.c_str())->getComponent<MainCard>();
            ASSERT_TRUE(card) << path;
            pairs[static_cast<std::size_t>(card->id())].push_back(path);
        }
    for (const auto& pair : pairs)
        for (const std::string& path : pair) step(path);
    harness.frames(2);
    expectReadable("the solved board");
    step("Canvas/Solved/Continue");
    expectReadable("the analyse button");
    step("BulmacaController.AnalizBtn");
    expectReadable("the loading pause");
    harness.wait(10.2f);
    expectReadable("the reading");

    open("bulmaca");
    step("Canvas/Intro/Start");
    harness.wait(61);
    expectReadable("the lost panel");
}

TEST_P(GamesAtTheSmallestPhone, TheSlotMachineReadsToItsReading) {
    open("sans");
    expectReadable("the intro");
    step("Canvas/Intro/Start");
    expectReadable("the machine");
    for (int pull = 0; pull < 3; ++pull) {
        step("GameControl");
        harness.wait(9.5f);
    }
    expectReadable("after the third pull");
    harness.wait(2);
    step("GameControl.Devam");
    expectReadable("the analyse button");
    step("GameControl.AnalizBtn");
    harness.wait(2.1f);
    closeAdvert();
    expectReadable("the loading pause");
    harness.wait(8.2f);
    expectReadable("the reading");
}

INSTANTIATE_TEST_SUITE_P(Languages, GamesAtTheSmallestPhone,
                         ::testing::Values(Language{"en", 0, "a house by the sea"},
                                           Language{"tr", 1, "deniz kenarında bir ev"}),
                         [](const auto& info) { return std::string(info.param.table); });

}  // namespace
}  // namespace zuvo
