// When the window draws: a frame is drawn only when something it shows changed. Every kind of
// visible change must be seen (or a frame on screen would be stale), and changes nobody sees
// must not be (or a screen at rest would be drawn over and over).
#include <gtest/gtest.h>

#include <functional>

#include "desktop/paint/DrawnState.h"
#include "support/EngineFixture.h"

namespace zuvo {
namespace {

// Loads one small screen, takes a snapshot of its drawn state, changes something and compares a
// second snapshot with the first. Where one object should differ, changedItems must answer with
// exactly its index among the placed items; where the whole frame is affected, it must give no
// list at all; where nothing visible differs, the snapshots must be equal. The screen starts at
// rest, with Wizard's animation stopped and Later inactive, so a difference comes from the test's
// own change. The tests reach objects by these names, so renaming one here breaks its path there.
constexpr const char* kScreen = R"({"camera": {"size": 5, "background": "#101020"}, "objects": [
  {"name": "Canvas", "rect": {"fill": true}, "children": [
    {"name": "Title", "rect": {"anchor": [0.5, 0], "pos": [0, 100], "size": [400, 60]},
     "widget": {"type": "label", "text": "Hello"}},
    {"name": "Bar", "rect": {"anchor": [0.5, 0], "pos": [0, 200], "size": [400, 30]},
     "widget": {"type": "image", "fill": 0.5}},
    {"name": "OK", "rect": {"anchor": [0.5, 0], "pos": [0, 300], "size": [200, 80]},
     "widget": {"type": "button", "text": "OK"}},
    {"name": "Name", "rect": {"anchor": [0.5, 0], "pos": [0, 400], "size": [400, 60]},
     "widget": {"type": "textfield", "placeholder": "Your name"}},
    {"name": "Pick", "rect": {"anchor": [0.5, 0], "pos": [0, 500], "size": [400, 60]},
     "widget": {"type": "dropdown", "options": ["a", "b"]}},
    {"name": "Music", "rect": {"anchor": [0.5, 0], "pos": [0, 600], "size": [400, 60]},
     "widget": {"type": "toggle", "text": "Music"}},
    {"name": "Volume", "rect": {"anchor": [0.5, 0], "pos": [0, 700], "size": [400, 60]},
     "widget": {"type": "slider", "value": 0.5}},
    {"name": "Wizard", "rect": {"anchor": [0.5, 0], "pos": [0, 800], "size": [100, 100]},
     "widget": {"type": "image", "sprite": "zuvo"}, "animator": {"animation": "bob", "playing": false}},
    {"name": "Fire", "rect": {"anchor": [0, 1], "pos": [100, -100], "size": [120, 120]},
     "widget": {"type": "touch", "name": "fire", "text": "Fire"}},
    {"name": "Later", "active": false, "rect": {"fill": true},
     "widget": {"type": "label", "text": "not yet"}}]},
  {"name": "Reel", "transform": {"position": [1, 0, 0]}, "widget": {"type": "sprite", "sprite": "sym_lemon"},
   "audio": {"clip": "pull"}},
  {"name": "Sign", "transform": {"position": [0, 2, 0]}, "widget": {"type": "text3d", "text": "x3"}}
]})";

// The members are public because the cases below reach them through a DrawnStateTest reference
// from inside a derived test class, where protected access would not compile.
class DrawnStateTest : public ::testing::Test {
  public:
    // Also called by the tests themselves, to load the screen afresh before each case. It leaves
    // pointer, row and surface as they are, so what a case set there is still set in the next one.
    void SetUp() override {
        fx.screen("s", kScreen);
        ASSERT_TRUE(fx.engine().loadScreenNow("s"));
        fx.frames(1);
    }
    // The path must name an object on the loaded screen whose widget is a W, since the result is
    // dereferenced unchecked.
    template <class W>
    W& widget(const char* path) {
        return *fx.engine().findObject(path)->widgetAs<W>();
    }
    // Builds the layout anew on each call, so a change made straight on a widget is picked up
    // without running a frame. The time is passed in rather than read from a clock, which lets a
    // test pick any moment.
    DrawnState state(double time = 0) {
        auto layout = SceneLayout::build(fx.engine());
        return drawnState(
            layout, pointer, [&](const Placed&) { return row; }, time, surface);
    }
    // The position of an object among the placed ones.
    std::size_t at(const char* path) {
        // The subtraction gives an index because find points into the layout's own items. The
        // object must be placed: an inactive one such as Canvas/Later has no position to give.
        auto layout = SceneLayout::build(fx.engine());
        const Placed* p = layout.find(fx.engine().findObject(path));
        return static_cast<std::size_t>(p - layout.items().data());
    }

    testing::EngineFixture fx;
    PointerLooks pointer;
    // The answer state() gives for whichever placed item it is asked about.
    int row = -1;
    Surface surface{450, 800, 450, 800};
};

TEST_F(DrawnStateTest, EveryVisibleChangeOfAnObjectRedrawsIt) {
    // A change must alter the look of the named object alone, as the check accepts exactly one
    // index.
    struct Case {
        const char* what;
        const char* object;
        std::function<void(DrawnStateTest&)> change;
    };
    const Case cases[] = {
        {"a label's text", "Canvas/Title",
         [](auto& t) { t.template widget<Label>("Canvas/Title").text = "Hi"; }},
        {"a label's colour", "Canvas/Title",
         [](auto& t) {
             t.template widget<Label>("Canvas/Title").style.color = Color{1, 0, 0, 1};
         }},
        {"a text size", "Canvas/Title",
         [](auto& t) { t.template widget<Label>("Canvas/Title").style.fontSize = 40; }},
        {"an image's fill", "Canvas/Bar",
         [](auto& t) { t.template widget<Image>("Canvas/Bar").setFillAmount(0.6f); }},
        {"a picture", "Canvas/Bar",
         [](auto& t) { t.template widget<Image>("Canvas/Bar").sprite = "bar"; }},
        {"a fade", "Canvas/Bar",
         [](auto& t) {
             t.template widget<Image>("Canvas/Bar").crossFadeAlpha(0, 1);
             // The fade moves with the engine's frames, so one has to run before there is a
             // difference to see.
             t.fx.frames(1);
         }},
        {"a position", "Canvas/Bar",
         [](auto& t) { t.fx.engine().findObject("Canvas/Bar")->rect->position.x += 1; }},
        {"a turn", "Canvas/Bar",
         [](auto& t) { t.fx.engine().findObject("Canvas/Bar")->transform.rotation.z = 5; }},
        {"a button turned off", "Canvas/OK",
         [](auto& t) { t.template widget<Button>("Canvas/OK").interactable = false; }},
        {"a button's face", "Canvas/OK",
         [](auto& t) {
             t.template widget<Button>("Canvas/OK").color = Color{0, 0, 1, 1};
         }},
        {"typing", "Canvas/Name",
         [](auto& t) { t.template widget<TextField>("Canvas/Name").type("A"); }},
        {"the keyboard", "Canvas/Name",
         [](auto& t) { t.template widget<TextField>("Canvas/Name").focused = true; }},
        {"a choice", "Canvas/Pick",
         [](auto& t) { t.template widget<Dropdown>("Canvas/Pick").select(1); }},
        {"an open list", "Canvas/Pick",
         [](auto& t) { t.template widget<Dropdown>("Canvas/Pick").open = true; }},
        {"a toggle", "Canvas/Music",
         [](auto& t) { t.template widget<Toggle>("Canvas/Music").set(true); }},
        {"a slider", "Canvas/Volume",
         [](auto& t) { t.template widget<Slider>("Canvas/Volume").set(0.7f); }},
        {"a disabled slider", "Canvas/Volume",
         [](auto& t) { t.template widget<Slider>("Canvas/Volume").enabled = false; }},
        {"an animation playing", "Canvas/Wizard",
         [](auto& t) {
             t.fx.engine().findObject("Canvas/Wizard")->animator->play();
             // Frames here last 1/60 s by default, so four take about 0.067 s and pass the first
             // 1/20 s step at which decorations move; fewer than three would stay short of it.
             t.fx.frames(4);
         }},
        {"the pointer over a button", "Canvas/OK",
         [](auto& t) { t.pointer.hovered = t.fx.engine().findObject("Canvas/OK"); }},
        {"a press", "Canvas/OK",
         [](auto& t) { t.pointer.pressed = t.fx.engine().findObject("Canvas/OK"); }},
        {"a touch control held", "Canvas/Fire",
         [](auto& t) { t.template widget<TouchControl>("Canvas/Fire").held = true; }},
        {"a joystick's knob", "Canvas/Fire",
         [](auto& t) { t.template widget<TouchControl>("Canvas/Fire").knob.x = 0.5f; }},
        {"a world position", "Reel",
         [](auto& t) { t.fx.engine().findObject("Reel")->transform.position.y = 0.1f; }},
        {"a sprite's tint", "Reel",
         [](auto& t) { t.template widget<SpriteRenderer>("Reel").color.a = 0.5f; }},
        {"a 3D text", "Sign", [](auto& t) { t.template widget<Text3D>("Sign").text = "x2"; }},
        {"a 3D text's box", "Sign",
         [](auto& t) {
             t.template widget<Text3D>("Sign").box = {4, 1};
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        // Taken after the reload, so anything left in pointer by an earlier case is in both
        // snapshots and does not count as a change.
        DrawnState before = state();
        // Looked up before the change, so that the index belongs to the same order of items as the
        // first snapshot.
        std::size_t index = at(c.object);
        c.change(*this);
        auto changed = changedItems(before, state());
        // No list would mean that everything is redrawn, which is too much for a change to one
        // object; the assertion also guards the dereference below.
        ASSERT_TRUE(changed) << c.what;
        EXPECT_EQ(*changed, std::vector<std::size_t>{index}) << c.what;
    }
}

TEST_F(DrawnStateTest, ShowingHidingOrResizingRedrawsEverything) {
    const std::function<void(DrawnStateTest&)> cases[] = {
        [](auto& t) { t.fx.engine().findObject("Canvas/Later")->setActive(true); },
        [](auto& t) { t.fx.engine().findObject("Canvas/OK")->setActive(false); },
        [](auto& t) { t.template widget<Label>("Canvas/Title").enabled = false; },
        [](auto& t) { t.surface.width = 900; },
        [](auto& t) { t.surface.pixelsHigh = 1600; },
        [](auto& t) {
            // The background belongs to no placed item, so no index could stand for this change.
            t.fx.engine().scene()->camera.background = Color{0, 0, 0, 1};
        },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SetUp();
        // The surface keeps the sizes set by earlier cases, so each case is compared with a
        // snapshot that already has them.
        DrawnState before = state();
        cases[i](*this);
        EXPECT_FALSE(changedItems(before, state())) << "case " << i;
    }
}

TEST_F(DrawnStateTest, WhatNobodySeesDoesNotRedraw) {
    // One snapshot serves all the changes below, which pile up, so a failure tells only that one
    // of those made so far was seen.
    DrawnState before = state();
    fx.engine().findObject("Canvas/Later")->widgetAs<Label>()->text = "changed while hidden";
    fx.engine().findObject("Reel")->audio->volume = 0.2f;
    fx.engine().findObject("Canvas/Wizard")->animator->setBool("happy", true);
    widget<Dropdown>("Canvas/Pick").options.push_back("c");  // its list is closed
    fx.frames(120);                                          // two seconds with nothing moving
    EXPECT_EQ(before, state(2.0));
    pointer.hovered = fx.engine().findObject("Canvas/Later");  // not shown
    row = 1;                                                   // no list is open
    EXPECT_EQ(before, state(2.0));
}

TEST_F(DrawnStateTest, DecorationsAndTheCaretMoveInSteps) {
    fx.engine().findObject("Canvas/Wizard")->animator->play();
    // The 0.05 s frame lands exactly on the first 1/20 s step.
    fx.frames(1, 0.05f);  // on a step
    DrawnState onStep = state();
    // This brings the animation to 0.09 s, still short of the next step at 0.10 s.
    fx.frames(2, 0.02f);  // within the next 1/20 s
    EXPECT_EQ(onStep, state());
    // At 0.11 s the step at 0.10 s is passed, so the pose changes.
    fx.frames(1, 0.02f);
    EXPECT_NE(onStep, state());

    // No frames run from here on, so the animation stands still and only the time passed to
    // state() can make a difference.
    widget<TextField>("Canvas/Name").focused = true;
    EXPECT_EQ(state(0.1), state(0.4));  // the caret shows for half a second
    EXPECT_NE(state(0.4), state(0.6));  // and hides for the other half
    // 1.6 s is 0.6 s into the second one-second cycle, so the caret is hidden at both moments.
    EXPECT_EQ(state(0.6), state(1.6));
}

}  // namespace
}  // namespace zuvo
