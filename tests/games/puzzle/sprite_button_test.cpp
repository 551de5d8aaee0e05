// The sprite buttons of the puzzle's lost panel: the hover tint, the press and release scales,
// the message to the target, and a button without a target.
#include <gtest/gtest.h>

#include "games/puzzle/PuzzleSteps.h"
#include "games/puzzle/UIButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Interaction.h"

namespace zuvo::testing {
namespace {

// Lets a puzzle visit run out of time, takes a button of the lost panel and feeds it pointer
// events, then reads its tint, its scale and what its message did. The tint is checked after a
// frame has run, while the scale is checked right after the press or release. White is the resting
// tint that the hover checks compare against.
const Color kWhite{1, 1, 1, 1};

// The lost panel of a visit whose time ran out.
GameObject& lostButton(AppRun& s, const char* name) {
    enterPuzzle(s);
    // One second more than the countdown's sixty, so the panel is up before a button is used.
    s.wait(61);
    return s.object(std::string("Lost/") + name);
}

Color tintOf(GameObject& button) {
    return button.widgetAs<SpriteRenderer>()->color;
}

TEST(UIButton, TintsEveryFrameWhileThePointerIsOverAndTurnsWhiteOnLeaving) {
    AppRun s;
    GameObject& b = lostButton(s, "Restart");
    UIButton& button = *b.getComponent<UIButton>();
    const Color highlight{button.highlightColor[0], button.highlightColor[1],
                          button.highlightColor[2], button.highlightColor[3]};
    // A white highlight would make the hover checks below pass without any tinting.
    ASSERT_NE(highlight, kWhite);
    EXPECT_EQ(tintOf(b), kWhite);
    pointerEnter(b);
    s.frames(1);
    EXPECT_EQ(tintOf(b), highlight);
    b.widgetAs<SpriteRenderer>()->color = kWhite;  // something else tints it meanwhile
    s.frames(1);
    EXPECT_EQ(tintOf(b), highlight) << "the tint is set on every frame the pointer is over";
    pointerExit(b);
    // Several frames, so a tint still being set on each frame would show up again.
    s.frames(3);
    EXPECT_EQ(tintOf(b), kWhite);
}

TEST(UIButton, DefaultsToCyan) {
    EXPECT_EQ(UIButton{}.highlightColor, (std::vector<float>{0, 1, 1, 1}));
}

TEST(UIButton, GrowsWhilePressedAndSendsItsMessageOnRelease) {
    AppRun s;
    GameObject& b = lostButton(s, "Restart");
    pointerDown(b);
    EXPECT_EQ(b.transform.scale, (Vec3{0.4f, 0.4f, 1}));
    EXPECT_EQ(s.screen(), screens::kPuzzle);
    pointerUp(b);
    EXPECT_EQ(b.transform.scale, (Vec3{0.3f, 0.3f, 1}));
    s.frames(1);
    // The old clock was already below zero, so a full sixty must come from a reloaded screen.
    EXPECT_EQ(countdown(s).zaman, 60.0f) << "Restart reached the board: a fresh screen";
    EXPECT_FALSE(s.shown("Lost"));
}

TEST(UIButton, WithoutATargetOnlyScales) {
    AppRun s;
    GameObject& b = lostButton(s, "Exit");
    // Exit normally leaves for the main menu, so staying on the puzzle shows that no message went
    // out.
    b.getComponent<UIButton>()->targetObject = nullptr;
    pointerDown(b);
    pointerUp(b);
    EXPECT_EQ(b.transform.scale, (Vec3{0.3f, 0.3f, 1}));
    s.frames(1);
    EXPECT_EQ(s.screen(), screens::kPuzzle);
    EXPECT_TRUE(s.shown("Lost"));
}

TEST(UIButton, AMessageNoComponentOfTheTargetHasIsLogged) {
    AppRun s;
    GameObject& b = lostButton(s, "Exit");
    // No component of the target offers this name, so the click ends in an error naming the
    // button, the target and the operation.
    b.getComponent<UIButton>()->targetMessage = "Cikiss";
    click(b);
    s.frames(1);
    EXPECT_EQ(s.screen(), screens::kPuzzle);
    EXPECT_TRUE(
        s.logged("UIButton on 'Lost/Exit': no component of 'Puzzle' has the operation "
                 "'Cikiss'",
                 LogLevel::Error));
}

}  // namespace
}  // namespace zuvo::testing
