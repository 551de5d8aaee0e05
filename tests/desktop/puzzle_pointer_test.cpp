// The puzzle's world objects under the window's pointer: a tap where a card shows turns that
// card through the screen's camera and no other, and the sprite buttons hear the pointer over
// them; both change what is drawn, so the window draws the frame again.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/paint/DrawnState.h"
#include "platform/input/PointerRouter.h"
#include "platform/layout/SceneLayout.h"
#include "games/puzzle/PuzzleSteps.h"
#include "platform/engine/GameObject.h"

namespace zuvo::testing {
namespace {

// The screen's orthographic camera: 52 world units from the middle to the top edge.
constexpr float kUnits = 640.0f / 52.0f;  // canvas units per world unit

// Where a world point, moved by (dx, dy) world units, shows on the canvas.
Vec2 onCanvas(const Vec3& world, float dx = 0, float dy = 0) {
    return {360 + (world.x + dx) * kUnits, 640 - (world.y + dy) * kUnits};
}

class PuzzlePointer : public ::testing::Test {
  protected:
    void SetUp() override {
        enterPuzzle(run);
        pointer = std::make_unique<PointerRouter>(run.engine());
    }
    DrawnState drawn() {
        SceneLayout layout = SceneLayout::build(run.engine());
        pointer->sync(layout);
        return drawnState(
            layout, {pointer->hovered(), pointer->pressed()},
            [&](const Placed& p) { return pointer->hoveredRow(p); }, 0,
            Surface{720, 1280, 720, 1280});
    }
    void tap(Vec2 p) {
        drawn();
        pointer->press(p);
        pointer->release(p);
        run.frames(1);
    }
    std::vector<std::string> faceUp() {
        std::vector<std::string> up;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                if (!card(run, c, r).faceDown()) up.push_back(cardPath(c, r));
        return up;
    }

    AppRun run;
    std::unique_ptr<PointerRouter> pointer;
};

TEST_F(PuzzlePointer, ATapWhereACardShowsTurnsThatCardAndNoOther) {
    const DrawnState before = drawn();
    const Vec3 at = card(run, 2, 1).gameObject().transform.position;
    tap(onCanvas(at, 4.5f, 6.5f));  // near its top-right corner
    EXPECT_EQ(faceUp(), (std::vector<std::string>{cardPath(2, 1)}));
    EXPECT_NE(drawn(), before) << "a turned card is a change to draw";
}

TEST_F(PuzzlePointer, ATapBetweenCardsTurnsNothing) {
    const Vec3 left = card(run, 1, 2).gameObject().transform.position;
    tap(onCanvas(left, 6, 0));  // in the gap to the next column
    const Vec3 below = card(run, 3, 0).gameObject().transform.position;
    tap(onCanvas(below, 0, 8));  // between rows 0 and 1
    EXPECT_TRUE(faceUp().empty());
}

TEST_F(PuzzlePointer, ASpriteButtonIsTintedWhileThePointerIsOverIt) {
    run.wait(61);
    GameObject& restart = run.object("Lost/Restart");
    const Vec2 middle = onCanvas(restart.transform.position);
    const DrawnState away = drawn();
    pointer->move(middle);
    run.frames(1);
    EXPECT_NE(restart.widgetAs<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
    const DrawnState over = drawn();
    EXPECT_NE(over, away) << "the hover tint is a change to draw";
    pointer->move({360, 40});
    run.frames(1);
    EXPECT_EQ(restart.widgetAs<SpriteRenderer>()->color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace zuvo::testing
