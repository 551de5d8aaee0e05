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

}  // namespace
}  // namespace zuvo
