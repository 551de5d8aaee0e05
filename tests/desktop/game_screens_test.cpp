// The four analysed games' screens as a user sees them in the window.
#include <string>

#include "WindowFixture.h"

namespace zuvo {
namespace {

struct GameScreen {
    const char* screen;
    const char* title;
    const char* start;  // what sets the game going from its first panel, or null
};
const GameScreen kGameScreens[] = {
    {"ask", "Canvas/Title", nullptr},
    {"bilgi", "Canvas/Title", "Canvas/Intro/Start"},
    {"bulmaca", "Hud/Title", "Canvas/Intro/Start"},
    {"sans", "Canvas/Title", "Canvas/Intro/Start"},
};

// The crescent of the sky's moon on the canvas (assets/svg/background.svg), a little wider.
constexpr Rect kCrescent{537, 97, 104, 107};

// The sky's moon stands at the top right of every game screen: a game's title, which stands
// beside it, keeps its letters off the crescent in either language.
TEST_F(WindowInput, AGamesTitleLeavesTheMoonClear) {
    const Rect crescent = CanvasView::fit(450, 800).toWindow(kCrescent);
    for (const GameScreen& game : kGameScreens) {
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

}  // namespace
}  // namespace zuvo
