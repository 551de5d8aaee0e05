// The pointer and keyboard of the window, fed with canvas positions: what lands where, and what
// reaches the model as a click, a focus, typing, a selection or a slide.
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/PointerRouter.h"
#include "platform/layout/SceneLayout.h"
#include "platform/engine/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace zuvo {
namespace {

std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class PointerLog : public Component {
  public:
    std::string id;
    void onPointerDown() override { events().push_back(id + ":down"); }
    void onPointerUp() override { events().push_back(id + ":up"); }
    void onPointerClick() override { events().push_back(id + ":click"); }
    void onPointerEnter() override { events().push_back(id + ":enter"); }
    void onPointerExit() override { events().push_back(id + ":exit"); }
    static void describe(ClassBuilder<PointerLog>& c) { c.field("id", &PointerLog::id); }
};

std::string at(float x, float y, float w, float h) {
    return R"({"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) +
           "]}";
}

std::string logged(const char* id) {
    return R"("components": [{"type": "PointerLog", "fields": {"id": ")" + std::string(id) +
           R"("}}])";
}

// An orthographic camera of size 5: 128 canvas units per world unit, world (0, 0) at the centre.
const std::string kScreen =
    R"({"camera": {"size": 5, "position": [0, 0, -10]}, "objects": [
  {"name": "Canvas", "rect": {"fill": true}, "children": [
    {"name": "Go", "rect": )" +
    at(100, 100, 200, 100) + R"(, "widget": {"type": "button", "text": "Go",
      "onClick": [{"show": "Canvas/Done"}]}, )" +
    logged("go") + R"(},
    {"name": "Readable", "rect": )" +
    at(100, 100, 200, 100) + R"(, "widget": {"type": "label", "text": "a label over Go"}},
    {"name": "Done", "active": false, "rect": )" +
    at(0, 0, 10, 10) + R"(, "widget": {"type": "image"}},
    {"name": "Off", "rect": )" +
    at(100, 250, 200, 100) + R"(, "widget": {"type": "button", "interactable": false,
      "onClick": [{"show": "Canvas/Done"}]}, )" +
    logged("off") + R"(},
    {"name": "Under", "rect": )" +
    at(400, 100, 200, 100) +
    R"(, "widget": {"type": "button", "onClick": [{"show": "Canvas/Done"}]}},
    {"name": "Cover", "rect": )" +
    at(400, 100, 200, 100) + R"(, "widget": {"type": "image", "color": "#00000000"}},
    {"name": "Field", "rect": )" +
    at(100, 400, 400, 80) + R"(, "widget": {"type": "textfield", "limit": 4}},
    {"name": "Check", "rect": )" +
    at(100, 500, 300, 60) + R"(, "widget": {"type": "toggle", "text": "t"}},
    {"name": "Level", "rect": )" +
    at(100, 600, 400, 60) + R"(, "widget": {"type": "slider", "min": 0, "max": 10}},
    {"name": "Choice", "rect": )" +
    at(100, 700, 300, 60) + R"(, "widget": {"type": "dropdown", "options": ["a", "b", "c"]}},
    {"name": "Long", "rect": )" +
    at(500, 500, 200, 100) + R"(, "widget": {"type": "dropdown", "options": ["o0", "o1", "o2",
      "o3", "o4", "o5", "o6", "o7", "o8", "o9", "o10", "o11", "o12", "o13"]}},
    {"name": "Below", "rect": )" +
    at(100, 760, 300, 60) +
    R"(, "widget": {"type": "button", "onClick": [{"show": "Canvas/Done"}]}},
    {"name": "Wheel", "rect": {"anchor": [0, 0], "pivot": [0.5, 0.5], "pos": [300, 1100], "size": [200, 100]},
     "transform": {"rotation": [0, 0, 90]}, "children": [
      {"name": "Spoke", "rect": {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [50, 100]},
       "widget": {"type": "button", "onClick": [{"show": "Canvas/Done"}]}}]}
  ]},
  {"name": "Card", "transform": {"position": [1, -2, 0]}, "clickArea": {"size": [1, 1]}, )" +
    logged("card") + R"(},
  {"name": "High", "transform": {"position": [-2, -2, 0]}, "widget": {"type": "sprite", "order": 2},
   "clickArea": {"size": [1, 1]}, )" +
    logged("high") + R"(},
  {"name": "Low", "transform": {"position": [-2, -2, 0]}, "widget": {"type": "sprite", "order": 1},
   "clickArea": {"size": [1, 1]}, )" +
    logged("low") + R"(}
]})";

class Pointer : public ::testing::Test {
  protected:
    void SetUp() override {
        events().clear();
        fx.registry.add<PointerLog>("PointerLog");
        fx.screen("pointer", kScreen);
        fx.screen("other", R"({"objects": [{"name": "Canvas", "rect": {"fill": true}}]})");
        ASSERT_TRUE(fx.engine().loadScreenNow("pointer"));
        fx.frames(1);
        pointer = std::make_unique<PointerRouter>(fx.engine());
        sync();
    }
    // What the window does between frames: look at the screen as it is, then feed the events.
    void sync() { pointer->sync(SceneLayout::build(fx.engine())); }
    void tap(Vec2 p) {
        sync();
        pointer->press(p);
        pointer->release(p);
        fx.frames(1);
    }
    GameObject& object(const char* path) { return *fx.engine().findObject(path); }
    bool done() { return object("Canvas/Done").activeSelf(); }

    testing::EngineFixture fx;
    std::unique_ptr<PointerRouter> pointer;
};

TEST_F(Pointer, PressAndReleaseOnAButtonIsAClickEvenUnderALabel) {
    tap({150, 150});
    EXPECT_TRUE(done());
    EXPECT_EQ(events(), (std::vector<std::string>{"go:enter", "go:down", "go:up", "go:click"}));
}

TEST_F(Pointer, ReleasingElsewhereIsNoClick) {
    pointer->press({150, 150});
    pointer->move({150, 240});
    pointer->release({150, 240});
    fx.frames(1);
    EXPECT_FALSE(done());
    EXPECT_EQ(events(), (std::vector<std::string>{"go:enter", "go:down", "go:exit", "go:up"}));
}

TEST_F(Pointer, WhatCannotBeClickedOrLiesUnderAnImageStaysUnclicked) {
    tap({150, 300});  // not interactable
    tap({500, 150});  // under an invisible image, which still stops the pointer
    tap({10, 1270});  // nothing there
    tap({-5, 150});   // outside the canvas
    EXPECT_FALSE(done());
    EXPECT_EQ(events(), (std::vector<std::string>{"off:enter", "off:exit"}));
}

TEST_F(Pointer, AFieldTakesTheKeyboardAndTypingKeepsItsLimit) {
    auto* field = object("Canvas/Field").widgetAs<TextField>();
    pointer->type("lost");  // nothing has the keyboard yet
    tap({200, 440});
    EXPECT_TRUE(field->focused);
    EXPECT_EQ(pointer->focusedField(), field);
    pointer->type("ğü");
    pointer->type("şıö");
    fx.frames(1);
    EXPECT_EQ(field->text(), "ğüşı");
    pointer->erase();
    pointer->erase();
    fx.frames(1);
    EXPECT_EQ(field->text(), "ğü");
    tap({600, 1000});  // a press anywhere else takes the keyboard away
    EXPECT_FALSE(field->focused);
    pointer->type("x");
    fx.frames(1);
    EXPECT_EQ(field->text(), "ğü");
}

TEST_F(Pointer, ATogglesFlipsAndASliderFollowsTheDrag) {
    auto* check = object("Canvas/Check").widgetAs<Toggle>();
    auto* level = object("Canvas/Level").widgetAs<Slider>();
    tap({150, 530});
    EXPECT_TRUE(check->isOn());
    tap({150, 530});
    EXPECT_FALSE(check->isOn());

    Rect track = sliderTrack({100, 600, 400, 60});
    sync();
    pointer->press({track.x + track.w / 4, 630});
    fx.frames(1);
    EXPECT_FLOAT_EQ(level->value(), 2.5f);
    pointer->move({track.x + track.w + 80, 700});  // dragging past the end, off the slider
    fx.frames(1);
    EXPECT_FLOAT_EQ(level->value(), 10);
    pointer->release({track.x + track.w + 80, 700});
    pointer->move({track.x, 630});  // no longer dragging
    fx.frames(1);
    EXPECT_FLOAT_EQ(level->value(), 10);
}

TEST_F(Pointer, ADropdownOpensSelectsAndClosesWithoutClickingWhatIsUnderItsList) {
    auto* choice = object("Canvas/Choice").widgetAs<Dropdown>();
    tap({200, 730});
    EXPECT_TRUE(choice->open);
    // The list covers the button below the box; its second row is there.
    Rect list = dropdownList({100, 700, 300, 60}, 3).area;
    EXPECT_EQ(list.y, 760);
    tap({200, list.y + 90});
    EXPECT_FALSE(choice->open);
    EXPECT_EQ(choice->value(), 1);
    EXPECT_FALSE(done());

    tap({200, 730});
    EXPECT_TRUE(choice->open);
    tap({150, 150});  // elsewhere: only closes the list
    EXPECT_FALSE(choice->open);
    EXPECT_FALSE(done());
    tap({200, 790});  // with the list closed, the button below is reachable again
    EXPECT_TRUE(done());
}

TEST(DropdownList, OpensWhereItFitsAndShowsWhatTheCanvasHolds) {
    struct Case {
        float y, h;
        std::size_t options;
        float listY;
        int rows;
    } cases[] = {
        {700, 60, 3, 760, 3},    // fits below
        {1100, 60, 3, 920, 3},   // only above
        {470, 80, 12, 550, 9},   // fits nowhere: the larger side, nine rows of twelve
        {900, 80, 12, 20, 11},   // fits nowhere, more room above
        {1240, 80, 1, 1160, 1},  // a box at the bottom edge
    };
    for (const auto& c : cases) {
        DropdownList list = dropdownList({100, c.y, 300, c.h}, c.options);
        EXPECT_FLOAT_EQ(list.area.y, c.listY) << "box at " << c.y;
        EXPECT_EQ(list.rows, c.rows) << "box at " << c.y;
    }
    // Scrolled as far as it goes, and no further either way.
    EXPECT_EQ(dropdownList({100, 470, 300, 80}, 12, 99).first, 3);
    EXPECT_EQ(dropdownList({100, 470, 300, 80}, 12, -4).first, 0);
    EXPECT_EQ(dropdownFirstShowing({100, 470, 300, 80}, 12, 11), 3);
    EXPECT_EQ(dropdownFirstShowing({100, 470, 300, 80}, 12, 6), 2);
}

TEST_F(Pointer, AListTooLongForTheCanvasScrollsToEveryOption) {
    auto* longer = object("Canvas/Long").widgetAs<Dropdown>();
    EXPECT_FALSE(pointer->scrollList(1));  // nothing open to scroll
    tap({600, 550});
    ASSERT_TRUE(longer->open);
    // Six rows of a hundred fit below the box, from option 0.
    const float row1 = 650;
    sync();
    EXPECT_TRUE(pointer->scrollList(3));
    EXPECT_EQ(longer->firstShown, 3);
    pointer->scrollList(100);
    EXPECT_EQ(longer->firstShown, 8);
    tap({600, row1 + 500});  // the bottom row
    EXPECT_FALSE(longer->open);
    EXPECT_EQ(longer->value(), 13);

    tap({600, 550});  // opens on the chosen option
    ASSERT_TRUE(longer->open);
    EXPECT_EQ(longer->firstShown, 8);
    // A drag two rows down shows two earlier options and selects nothing.
    sync();
    pointer->press({600, row1});
    pointer->move({600, row1 + 100});
    pointer->move({600, row1 + 200});
    pointer->release({600, row1 + 200});
    fx.frames(1);
    EXPECT_TRUE(longer->open);
    EXPECT_EQ(longer->firstShown, 6);
    EXPECT_EQ(longer->value(), 13);
    tap({600, row1});
    EXPECT_EQ(longer->value(), 6);
}

TEST_F(Pointer, AButtonOnATurnedParentIsFoundWhereItShows) {
    // The wheel is turned a quarter counter-clockwise about its centre (300, 1100): its right end
    // now points up.
    tap({375, 1100});
    EXPECT_FALSE(done());
    tap({300, 1025});
    EXPECT_TRUE(done());
}

TEST_F(Pointer, WorldClickAreasTakeThePointerThroughTheCamera) {
    Vec2 card{360 + 128, 640 + 2 * 128};
    sync();
    pointer->move(card);
    pointer->press(card);
    pointer->release(card);
    pointer->move({card.x + 70, card.y});  // beyond half a world unit
    fx.frames(1);
    EXPECT_EQ(events(), (std::vector<std::string>{"card:enter", "card:down", "card:up",
                                                  "card:click", "card:exit"}));

    events().clear();
    tap({360 - 256, 896});  // two sprites in one place: the higher order is drawn, and hit, last
    EXPECT_EQ(events(),
              (std::vector<std::string>{"high:enter", "high:down", "high:up", "high:click"}));
}

TEST_F(Pointer, APerspectiveCameraShrinksWithDistance) {
    fx.screen(
        "deep",
        R"({"camera": {"type": "perspective", "fieldOfView": 90, "position": [0, 0, -10]}, "objects": [
      {"name": "Near", "transform": {"position": [1, 0, 0]}, "clickArea": {"size": [1, 1]}, )" +
            logged("near") + R"(},
      {"name": "Far", "transform": {"position": [-1, 0, 10]}, "clickArea": {"size": [1, 1]}, )" +
            logged("far") + R"(}]})");
    ASSERT_TRUE(fx.engine().loadScreenNow("deep"));
    fx.frames(1);
    // 640 canvas units per world unit at distance 1: 64 at 10, 32 at 20.
    tap({360 + 64, 640});
    tap({360 - 32, 640});
    tap({360 + 64 + 40, 640});  // outside the near one, whose half size is 32
    EXPECT_EQ(events(), (std::vector<std::string>{"near:enter", "near:down", "near:up",
                                                  "near:click", "near:exit", "far:enter",
                                                  "far:down", "far:up", "far:click", "far:exit"}));
}

TEST_F(Pointer, ObjectsThatAreGoneAreForgottenWithoutEvents) {
    sync();
    pointer->move({150, 150});
    pointer->press({150, 150});
    fx.frames(1);
    ASSERT_EQ(pointer->hovered(), &object("Canvas/Go"));
    ASSERT_TRUE(fx.engine().loadScreenNow("other"));
    events().clear();
    sync();
    EXPECT_EQ(pointer->hovered(), nullptr);
    EXPECT_EQ(pointer->pressed(), nullptr);
    pointer->release({150, 150});
    fx.frames(1);
    EXPECT_TRUE(events().empty());
}

}  // namespace
}  // namespace zuvo
