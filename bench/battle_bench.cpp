// A frame of the battle while the player fires at the enemy (the components, the physics step,
// the particles), and the physics step and a ray cast alone. CPU only: nothing is drawn.
#include <benchmark/benchmark.h>

#include "app/Components.h"
#include "app/ProcessState.h"
#include "games/battle/BattleState.h"
#include "games/battle/FPSPlayerControl.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/world/Space.h"
#include "script/Harness.h"
#include "shell/Control.h"

namespace {

using namespace zuvo;

// The battle with the enemy walked up to six units, the player firing.
struct Battle {
    Battle() : local(ZUVO_SOURCE_DIR), harness((registerComponents(registry), registry), local) {
        resetProcessState();
        control::globalHyl = "yeni bir iş";
        control::globalEng = "korku";
        harness.store().set(pref::savasyardim, 1);  // its intro was closed before
        ok = harness.load("savas");
        harness.frames(600);
        harness.hold("Fire");
        harness.frames(60);
    }
    // Keeps the battle going: nobody wins or loses, the magazine never runs dry.
    void keepGoing() {
        BattleState::health = 100;
        BattleState::Phealth = 100;
        harness.engine().findComponent<FPSPlayerControl>()->armoCount = 30;
    }
    ComponentRegistry registry;
    LocalServices local;
    Harness harness;
    bool ok = false;
};

void BattleFrameWhileFiring(benchmark::State& state) {
    Battle b;
    if (!b.ok) state.SkipWithError("the battle did not load");
    for (auto _ : state) {
        b.keepGoing();
        b.harness.engine().frame(1.0f / 60.0f);
    }
    resetProcessState();
}
BENCHMARK(BattleFrameWhileFiring);

void BattlePhysicsStep(benchmark::State& state) {
    Battle b;
    if (!b.ok) state.SkipWithError("the battle did not load");
    for (auto _ : state) b.harness.engine().physics().step(1.0f / 60.0f);
    state.counters["colliders"] = static_cast<double>(b.harness.engine().physics().colliderCount());
    resetProcessState();
}
BENCHMARK(BattlePhysicsStep);

void BattleRayCastThroughTheCentre(benchmark::State& state) {
    Battle b;
    if (!b.ok) state.SkipWithError("the battle did not load");
    for (auto _ : state) {
        Ray ray = cameraRay(b.harness.engine().camera(), {360, 640});
        benchmark::DoNotOptimize(b.harness.engine().physics().rayCastAll(ray));
    }
    resetProcessState();
}
BENCHMARK(BattleRayCastThroughTheCentre);

}  // namespace
