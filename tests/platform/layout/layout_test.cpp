// What the window places for a screen: only objects active in the hierarchy, in screen order,
// world sprites sorted by their order within a stretch of world objects, and animations moved.
#include <gtest/gtest.h>

#include "platform/layout/SceneLayout.h"
#include "support/EngineFixture.h"

namespace zuvo {
namespace {

std::vector<std::string> names(const SceneLayout& layout) {
    std::vector<std::string> out;
    for (const auto& p : layout.items()) out.push_back(p.object->name);
    return out;
}

TEST(SceneLayout, PlacesWhatIsActiveInScreenOrder) {
    testing::EngineFixture fx;
    fx.screen("s", R"({"camera": {"size": 5}, "objects": [
      {"name": "Back", "widget": {"type": "sprite", "order": 5}},
      {"name": "Front", "widget": {"type": "sprite", "order": 9}},
      {"name": "Mid", "widget": {"type": "sprite", "order": 7}, "children": [
        {"name": "Hidden", "active": false, "widget": {"type": "sprite"}}]},
      {"name": "Canvas", "rect": {"fill": true}, "children": [
        {"name": "Panel", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [10, 20], "size": [100, 50]},
         "widget": {"type": "image"}, "children": [
          {"name": "Text", "rect": {"fill": true}, "widget": {"type": "label", "text": "on the panel"}},
          {"name": "Off", "active": false, "rect": {"fill": true}, "widget": {"type": "image"}, "children": [
            {"name": "UnderOff", "rect": {"fill": true}, "widget": {"type": "label", "text": "x"}}]}]},
        {"name": "Dim", "rect": {"fill": true}, "widget": {"type": "button"}},
        {"name": "Gone", "rect": {"fill": true}, "widget": {"type": "label", "text": "disabled"}}]},
      {"name": "Late", "widget": {"type": "sprite", "order": -1}},
      {"name": "Later", "widget": {"type": "sprite", "order": -2}}
    ]})");
    ASSERT_TRUE(fx.engine().loadScreenNow("s"));
    fx.engine().findObject("Canvas/Dim")->widget()->enabled =
        false;  // a disabled control still shows
    fx.engine().findObject("Canvas/Gone")->widget()->enabled = false;  // a disabled label does not
    auto layout = SceneLayout::build(fx.engine());
    EXPECT_EQ(names(layout), (std::vector<std::string>{"Back", "Mid", "Front", "Panel", "Text",
                                                       "Dim", "Later", "Late"}));
    const Placed* text = layout.find(fx.engine().findObject("Canvas/Panel/Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect.x, 10);
    EXPECT_EQ(text->rect.y, 20);
    EXPECT_EQ(text->rect.w, 100);
    EXPECT_FALSE(text->hitArea);  // labels are read, not touched
}

TEST(SceneLayout, AnimationsMoveWhatTheyPlay) {
    testing::EngineFixture fx;
    fx.screen("s", R"({"camera": {"size": 5}, "objects": [
      {"name": "Canvas", "rect": {"fill": true}, "children": [
        {"name": "Bob", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 100], "size": [10, 10]},
         "widget": {"type": "image"}, "animator": {"animation": "bob"}},
        {"name": "Pulse", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "pos": [100, 100], "size": [10, 10]},
         "widget": {"type": "image"}, "animator": {"animation": "pulse"}},
        {"name": "Still", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 300], "size": [10, 10]},
         "widget": {"type": "image"}, "animator": {"animation": "bob", "playing": false}}]},
      {"name": "Spin", "widget": {"type": "sprite"}, "animator": {"animation": "spin"}}
    ]})");
    ASSERT_TRUE(fx.engine().loadScreenNow("s"));
    fx.frames(15, 0.5f / 15);  // half a second: a bob is at its height, a pulse back at rest
    auto layout = SceneLayout::build(fx.engine());
    auto place = [&](const char* path) { return *layout.find(fx.engine().findObject(path)); };
    EXPECT_NEAR(place("Canvas/Bob").rect.y, 90, 0.01);
    EXPECT_NEAR(place("Canvas/Pulse").rect.w, 10, 0.01);
    EXPECT_EQ(place("Canvas/Still").rect.y, 300);
    // A spin of 180 degrees a second: a quarter turn, so the sprite's top-left corner (-0.5, 0.5)
    // is now at (-0.5, -0.5) in world units, below the centre on the canvas.
    Quad q = place("Spin").corners;
    EXPECT_NEAR(q[0].x, 360 - 64, 0.5);
    EXPECT_NEAR(q[0].y, 640 + 64, 0.5);
}

}  // namespace
}  // namespace zuvo
