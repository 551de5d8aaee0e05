/*
 * Fixes the order in which the engine runs component hooks, loads, destruction, posted events and
 * the back key within and between frames. Most tests load a small screen of Recorder components,
 * run a set number of frames and compare the complete journal, so an extra call fails as surely as
 * a missing one. Order in the screen JSON matters, because components are called in that order.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "TestComponents.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

class FrameOrder : public ::testing::Test {
  protected:
    // The journal is shared by the whole process and has to be emptied for each test. Types are
    // registered before any screen is loaded, since screens refer to them by name.
    void SetUp() override {
        journal().clear();
        registerTestComponents(fx.registry);
    }
    EngineFixture fx;
};

TEST_F(FrameOrder, CreationHooksOfAScreenRunBeforeAnyStartAndStartBeforeTheFirstUpdate) {
    fx.screen("a", recorderScreen({"one", "two"}));
    ASSERT_TRUE(fx.engine().loadScreenNow("a"));
    fx.frames(2);
    // Each phase finishes for all components before the next begins: both updates come before
    // either late update. The second frame repeats only those two phases, as creation and start
    // happen once.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"one:awake", "two:awake", "one:start", "two:start",
                                        "one:update", "two:update", "one:late", "two:late",
                                        "one:update", "two:update", "one:late", "two:late"}));
}

TEST_F(FrameOrder, ComponentsOfAHiddenObjectWaitUntilItIsShown) {
    // Inner is not hidden itself; its parent is. Its hooks therefore depend on the whole chain
    // above it being active.
    fx.screen("a", R"({"objects": [{"name": "Panel", "active": false, "children": [
        {"name": "Inner", "components": [{"type": "Recorder", "fields": {"id": "inner"}}]}]}]})");
    fx.engine().loadScreenNow("a");
    fx.frames(3);
    EXPECT_TRUE(journal().empty());
    // Three frames have passed without a single hook. Showing the parent now gives Inner its
    // complete first frame, beginning with creation.
    fx.engine().findObject("Panel")->setActive(true);
    fx.frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"inner:awake", "inner:start", "inner:update",
                                                   "inner:late"}));
}

TEST_F(FrameOrder, AnObjectShownDuringAFrameIsReadyBeforeTheFrameIsDrawn) {
    fx.screen("a", R"({"objects": [
        {"name": "opener", "components": [{"type": "Recorder", "fields": {"id": "opener", "showOnUpdate": "Panel"}}]},
        {"name": "Panel", "active": false, "components": [{"type": "Recorder", "fields": {"id": "panel"}}]}]})");
    // The draw callback writes to the same journal, which makes its place among the hooks
    // comparable.
    fx.engine().draw = [] { journal().push_back("draw"); };
    fx.engine().loadScreenNow("a");
    fx.frames(1);
    // The panel is shown during the update phase and gets neither update nor late update in this
    // frame, but its creation and start still run ahead of drawing. Otherwise one frame would show
    // a panel that had not been set up.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"opener:awake", "opener:start", "opener:update",
                                        "opener:late", "panel:awake", "panel:start", "draw"}));
}

TEST_F(FrameOrder, ARequestedLoadTakesEffectAfterTheFrameAndEndsTheOldScreen) {
    fx.screen("a", R"({"objects": [
        {"name": "first", "components": [{"type": "Recorder", "fields": {"id": "first", "loadOnUpdate": "b"}}]},
        {"name": "second", "components": [{"type": "Recorder", "fields": {"id": "second"}}]}]})");
    fx.screen("b", recorderScreen({"next"}));
    fx.engine().loadScreenNow("a");
    fx.frames(1);
    EXPECT_EQ(fx.engine().activeScreenName(), "b");
    // The rest of the frame still ran on the old screen; its components ended before the new
    // screen's creation hooks, which wait for the next frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:awake", "second:awake", "first:start",
                                                   "second:start", "first:update", "first:asked",
                                                   "second:update", "first:late", "second:late",
                                                   "first:destroy", "second:destroy"}));
    // Clearing here leaves only the second frame, so the new screen's hooks are seen apart from
    // the old screen's end.
    journal().clear();
    fx.frames(1);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"next:awake", "next:start", "next:update", "next:late"}));
}

TEST_F(FrameOrder, AnUnknownScreenIsRefusedAndTheCurrentOneStays) {
    fx.screen(
        "a",
        R"({"objects": [{"name": "x", "components": [{"type": "Recorder", "fields": {"id": "x", "loadOnUpdate": "nowhere"}}]}]})");
    fx.engine().loadScreenNow("a");
    // The request is made in the first update only; the second frame shows that the engine carries
    // on with the old screen after refusing it.
    fx.frames(2);
    EXPECT_EQ(fx.engine().activeScreenName(), "a");
    EXPECT_EQ(zuvo::log().lines().back().text, "Screen not found: nowhere");
    EXPECT_EQ(zuvo::log().lines().back().level, LogLevel::Error);
}

TEST_F(FrameOrder, DestructionHappensAtTheEndOfTheFrame) {
    // The killer stands first so that its update comes before the victim's. In the opposite order
    // the victim would already have updated when it was marked.
    fx.screen("a", R"({"objects": [
        {"name": "killer", "components": [{"type": "Recorder", "fields": {"id": "killer", "destroyOther": true, "other": "victim"}}]},
        {"name": "victim", "components": [{"type": "Recorder", "fields": {"id": "victim"}}]}]})");
    fx.engine().loadScreenNow("a");
    fx.frames(1);
    EXPECT_EQ(fx.engine().findObject("victim"), nullptr);
    // Marked in the killer's update: the victim no longer updates, and ends after the frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"killer:awake", "victim:awake", "killer:start",
                                                   "victim:start", "killer:update", "killer:late",
                                                   "victim:destroy"}));
}

TEST_F(FrameOrder, KeptObjectsSurviveLoadsAndASecondCopyRemovesItself) {
    // Keeper stands before Recorder on the same object, so its creation hook runs first and can
    // remove a copy before that copy's Recorder writes anything.
    std::string keeper =
        R"({"name": "Lookup", "components": [{"type": "Keeper"}, {"type": "Recorder", "fields": {"id": "keeper"}}]})";
    fx.screen("a", recorderScreen({"a1"}, keeper));
    fx.screen("b", recorderScreen({"b1"}, keeper));
    fx.engine().loadScreenNow("a");
    fx.frames(1);
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    // Screen b brings its own Lookup, so for a moment the kept object and a copy exist together.
    fx.engine().loadScreenNow("b");
    fx.frames(1);
    EXPECT_EQ(Keeper::instance, first);
    // One kept object, not two: the copy ended itself without asking to be kept.
    EXPECT_EQ(fx.engine().persistentObjects().size(), 1u);
    EXPECT_EQ(fx.engine().scene()->root("Lookup"), nullptr);  // the copy of screen b is gone
    // The copy removed itself in its creation hook, before its other components came to life;
    // the kept instance was not ended by the load.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "keeper:awake"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "keeper:destroy"), 0);
}

TEST_F(FrameOrder, EventsPostedFromAnotherThreadAreHandledOnTheFrameLoopInTheirOrder) {
    fx.screen("a", recorderScreen({"x"}));
    fx.engine().loadScreenNow("a");
    std::vector<int> handled;  // touched only by the frame loop
    constexpr int kEvents = 2000;
    std::thread poster([&] {
        // `i` is copied into each event, while `handled` is only referenced and touched when the
        // event runs inside a frame on the main thread, so it needs no lock. The loop below runs
        // frames until all 2000 have arrived; a lost event would therefore show as a test that
        // does not end.
        for (int i = 0; i < kEvents; ++i) fx.engine().post([&handled, i] { handled.push_back(i); });
    });
    while (handled.size() < kEvents) fx.frames(1);
    poster.join();
    std::vector<int> expected(kEvents);
    // The expected list is 0 to 1999 in order, which also rules out duplicates and swaps.
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(handled, expected);
}

TEST_F(FrameOrder, TheBackKeyIsSeenDuringExactlyTheNextFrame) {
    fx.screen("a", recorderScreen({"x"}));
    fx.engine().loadScreenNow("a");
    fx.frames(1);
    EXPECT_FALSE(fx.engine().backPressed());
    fx.engine().pressBack();
    // The press becomes visible with this frame and can still be read after it has run; the
    // following frame takes it back.
    fx.frames(1);
    EXPECT_TRUE(fx.engine().backPressed());
    fx.frames(1);
    EXPECT_FALSE(fx.engine().backPressed());
}

}  // namespace
}  // namespace zuvo::testing
