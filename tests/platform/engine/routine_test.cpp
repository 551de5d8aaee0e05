#include <gtest/gtest.h>

#include "TestComponents.h"
#include "support/EngineFixture.h"

namespace zuvo::testing {
namespace {

// Runs one of its routines, chosen by the screen, and notes the frame of every step.
class Waiter : public Component {
  public:
    std::string routine;
    float seconds = 0.1f;
    std::vector<std::uint64_t> frames;

    void start() override {
        if (routine == "seconds") startRoutine(waitSeconds());
        if (routine == "nested") startRoutine(outer());
        if (routine == "frames") startRoutine(nextAndEnd());
    }
    void note() { frames.push_back(engine().frameCount()); }

    Routine waitSeconds() {
        note();
        co_await Seconds{seconds};
        note();
        co_await Seconds{seconds};
        note();
    }
    Routine inner() {
        co_await Seconds{seconds};
        note();
    }
    Routine outer() {
        co_await inner();
        note();  // same frame as the inner routine's end
        co_await inner();
        note();
    }
    Routine nextAndEnd() {
        co_await NextFrame{};
        note();
        co_await EndOfFrame{};
        journal().push_back("end-of-frame");
    }
    static void describe(ClassBuilder<Waiter>& c) {
        c.field("routine", &Waiter::routine).field("seconds", &Waiter::seconds);
    }
};

class Routines : public ::testing::Test {
  protected:
    void SetUp() override {
        journal().clear();
        registerTestComponents(fx.registry);
        fx.registry.add<Waiter>("Waiter");
    }
    Waiter& load(const std::string& routine, float seconds) {
        fx.screen(
            "r",
            R"({"objects": [{"name": "w", "components": [{"type": "Waiter", "fields": {"routine": ")" +
                routine + R"(", "seconds": )" + std::to_string(seconds) + "}}]}]}");
        fx.engine().loadScreenNow("r");
        fx.frames(1);
        return *fx.engine().findComponent<Waiter>();
    }
    EngineFixture fx;
};

struct WaitCase {
    float dt;
    float seconds;
    std::vector<std::uint64_t> frames;  // start, first wait over, second wait over
};

TEST_F(Routines, AWaitEndsOnTheFirstFrameAtOrAfterItsTime) {
    const WaitCase cases[] = {
        {1.0f / 60, 0.1f, {1, 7, 13}},  // exactly 6 frames of 1/60 s
        {0.03f, 0.1f, {1, 5, 9}},       // 0.12 s is the first frame past 0.1 s
        {0.05f, 0.1f, {1, 3, 5}},       // lands exactly on a frame
        {1.0f / 60, 0.0f, {1, 2, 3}},   // a zero wait still yields one frame
        {0.025f, 0.15f, {1, 7, 13}},    // six frames, though 6 x 0.025f falls short of 0.15f
        {0.025f, 0.151f, {1, 8, 15}},   // a little more than six frames is seven
    };
    for (const auto& c : cases) {
        EngineFixture local;
        local.registry.add<Waiter>("Waiter");
        local.screen(
            "r",
            R"({"objects": [{"name": "w", "components": [{"type": "Waiter", "fields": {"routine": "seconds", "seconds": )" +
                std::to_string(c.seconds) + "}}]}]}");
        local.engine().loadScreenNow("r");
        local.frames(20, c.dt);
        EXPECT_EQ(local.engine().findComponent<Waiter>()->frames, c.frames)
            << "dt " << c.dt << " wait " << c.seconds;
    }
}

// Single-precision frame times and waits round differently; a wait of whole frames still ends
// on its last frame, for common frame times and lengths.
TEST_F(Routines, AWaitOfWholeFramesEndsOnItsLastFrame) {
    for (float dt : {1.0f / 60, 1.0f / 30, 0.025f, 0.02f, 0.1f, 1.0f / 144}) {
        for (int k = 1; k <= 40; ++k) {
            EngineFixture local;
            local.registry.add<Waiter>("Waiter");
            local.screen("r", R"({"objects": [{"name": "w", "components": [{"type": "Waiter",
                "fields": {"routine": "seconds"}}]}]})");
            local.engine().loadScreenNow("r");
            auto& w = *local.engine().findComponent<Waiter>();
            w.seconds = static_cast<float>(k) * dt;
            local.frames(2 * k + 2, dt);
            ASSERT_EQ(w.frames.size(), 3u) << "dt " << dt << ", " << k << " frames";
            EXPECT_EQ(w.frames[1] - w.frames[0], static_cast<std::uint64_t>(k))
                << "dt " << dt << ", " << k << " frames";
        }
    }
}

TEST_F(Routines, AnAwaitedRoutineRunsToItsEndAndTheCallerGoesOnInTheSameFrame) {
    Waiter& w = load("nested", 0.1f);
    fx.frames(20);
    EXPECT_EQ(w.frames, (std::vector<std::uint64_t>{7, 7, 13, 13}));
}

TEST_F(Routines, NextFrameAndEndOfFrame) {
    fx.engine().draw = [] { journal().push_back("draw"); };
    Waiter& w = load("frames", 0);
    fx.frames(1);
    EXPECT_EQ(w.frames, (std::vector<std::uint64_t>{2}));
    // Frame 1: started, waited; frame 2: resumed, then asked for the end of that frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"draw", "draw", "end-of-frame"}));
}

TEST_F(Routines, ARoutineOfADestroyedComponentNeverResumes) {
    Waiter& w = load("seconds", 0.1f);
    fx.frames(2);
    std::size_t before = fx.engine().routines().count();
    ASSERT_EQ(before, 1u);
    fx.engine().destroy(w);
    fx.frames(1);
    EXPECT_EQ(fx.engine().routines().count(), 0u);
    fx.frames(20);  // would have resumed at frame 7 and 13; the component is gone, so nothing runs
}

TEST_F(Routines, LoadingAScreenEndsTheRoutinesOfTheOldOne) {
    load("seconds", 0.5f);
    fx.screen("other", R"({"objects": []})");
    fx.engine().loadScreen("other");
    fx.frames(1);
    EXPECT_EQ(fx.engine().routines().count(), 0u);
}

}  // namespace
}  // namespace zuvo::testing
