// Screen data the puzzle cannot use as it stands: a board with fewer faces than pairs, a sprite
// button with a colour of the wrong length. Each plays on and says so in the log.
#include <gtest/gtest.h>

#include "app/Components.h"
#include "games/puzzle/MainCard.h"
#include "games/puzzle/UIButton.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

// Loads a small board written as JSON through the engine fixture, with two flaws in its fields,
// and checks both the logged errors and the state the screen falls back to. The log search
// compares an error's whole text, so a changed wording fails just like a missing line. The test
// goes from the load and one frame to the dealt cards, then to the button's hover tint.
bool loggedError(const std::string& text) {
    for (const auto& l : log().lines())
        if (l.level == LogLevel::Error && l.text == text) return true;
    return false;
}

// Two images stand against eight pairs, and highlightColor has two channels where four are needed.
// Fields refer to objects by name or path, so renaming Score or Cards/Card00 means changing the
// fields that mention them.
const char* kBoard = R"({"objects": [
  {"name": "Board", "components": [{"type": "SceneController", "fields": {
    "devam": "Solved", "originalCard": "Cards/Card00", "images": ["card1", "card2"],
    "scoreLabel": "Score"}}]},
  {"name": "Cards", "children": [
    {"name": "Card00", "widget": {"type": "sprite", "sprite": "card_face"}, "clickArea": {"size": [1, 1]},
     "components": [{"type": "MainCard", "fields": {"dvm": "Solved", "scr": "Score",
       "kartlarisil": "Clear", "controller": "Board", "Card_Back": "Cards/Card00/Back"}}],
     "children": [{"name": "Back", "widget": {"type": "sprite", "sprite": "card_back"}}]}]},
  {"name": "Score", "widget": {"type": "text3d", "text": "Score: 0"}},
  {"name": "Solved", "active": false},
  {"name": "Clear", "active": false},
  {"name": "Button", "widget": {"type": "sprite", "sprite": "button"}, "clickArea": {"size": [1, 1]},
   "components": [{"type": "UIButton", "fields": {"targetMessage": "", "highlightColor": [1, 0]}}]}
]})";

TEST(PuzzleScreenData, MissingFacesAndABadTintAreLoggedAndTheBoardIsStillDealt) {
    EngineFixture fx;
    registerComponents(fx.registry);
    fx.screen("board", kBoard);
    ASSERT_TRUE(fx.engine().loadScreenNow("board"));
    fx.frames(1);
    EXPECT_TRUE(
        loggedError("SceneController: 2 card faces for 8 pairs; the rest keep the "
                    "template's face"));
    EXPECT_TRUE(
        loggedError("UIButton on 'Button': highlightColor needs 4 channels (r, g, b, "
                    "a), the button keeps cyan"));
    GameObject* cards = fx.engine().findObject("Cards");
    // Sixteen cards are eight full pairs, so the shortage of faces did not shrink the board.
    ASSERT_EQ(cards->children().size(), 16u);
    for (const auto& card : cards->children()) {
        int id = card->getComponent<MainCard>()->id();
        const std::string& sprite = card->widgetAs<SpriteRenderer>()->sprite;
        // Ids 0 and 1 have an image in the list; from id 2 on there is none, and the card keeps
        // the template's card_face.
        EXPECT_EQ(sprite, id == 0 ? "card1" : id == 1 ? "card2" : "card_face") << card->name;
    }
    GameObject& button = *fx.engine().findObject("Button");
    button.getComponent<UIButton>()->onPointerEnter();
    fx.frames(1);
    // Cyan is 0, 1, 1, 1: the two channels that were given are dropped as a whole, not padded out.
    EXPECT_EQ(button.widgetAs<SpriteRenderer>()->color, (Color{0, 1, 1, 1}));
}

}  // namespace
}  // namespace zuvo::testing
