#pragma once
// The real luck screen "sans", loaded headless with local services, and the few steps of a
// visit that the slot machine and reading tests share.
#include <string>

#include "app/Components.h"
#include "games/slots/GameControl.h"
#include "games/slots/Row.h"
#include "platform/engine/ComponentRegistry.h"
#include "readings/SansText.h"
#include "script/Harness.h"

namespace zuvo::testing {

class SansScreen {
  public:
    explicit SansScreen(std::uint64_t seed = 1) : harness(registry_, services.services()) {
        harness.engine().random().seed(seed);
    }

    // Loads the screen and runs its first frame (creation, start and the first update).
    void open() {
        if (!harness.load("sans")) throw std::runtime_error("sans cannot be loaded");
        harness.frames(1);
    }
    // Opens the screen and enters the game through the intro panel (spends the continue).
    void enter() {
        open();
        click("Canvas/Intro/Start");
    }
    void click(const std::string& target) {
        if (auto error = harness.click(target); !error.empty()) throw std::runtime_error(error);
    }
    void pull() { click("GameControl"); }
    // Runs frames until every reel stands and the stop is scored (a spin lasts under 10 s).
    void waitForStop() {
        auto standing = [&] {
            return machine().allStopped() && machine().resultsChecked && !machine().leverMoving();
        };
        for (int i = 0; i < 60 * 12 && !standing(); ++i) harness.frames(1);
    }
    // Three pulls, each scored, then the end countdown until the continue control shows.
    void playThreePulls() {
        for (int i = 0; i < 3; ++i) {
            pull();
            waitForStop();
        }
        for (int i = 0; i < 60 * 12 && !shown("GameControl.Devam"); ++i) harness.frames(1);
    }
    // From the continue control to the reading: continue, analyse, the loading pause.
    void reachReading() {
        click("GameControl.Devam");
        click("GameControl.AnalizBtn");
        harness.wait(GameController::kLoadingSeconds + 0.1f);
    }

    GameControl& machine() { return *harness.engine().findComponent<GameControl>(); }
    SansText& reading() { return *harness.engine().findComponent<SansText>(); }
    Row& row(int n) { return *machine().rows[static_cast<std::size_t>(n - 1)]; }
    [[nodiscard]] bool shown(const std::string& target) {
        return harness.resolve(target).object->activeInHierarchy();
    }
    std::string text(const std::string& target) { return harness.text(target).value_or("<none>"); }
    PreferenceStore& store() { return services.store; }

  private:
    static ComponentRegistry makeRegistry() {
        ComponentRegistry r;
        registerComponents(r);
        return r;
    }
    ComponentRegistry registry_ = makeRegistry();

  public:
    LocalServices services{ZUVO_SOURCE_DIR};
    Harness harness;
};

}  // namespace zuvo::testing
