/*
 * Runs an engine over scene files that the test writes itself. screen() stores JSON in the
 * temporary folder, and engine() or frames() builds the engine on first use.
 */
#pragma once
// An engine over screens written into a temporary folder, with local services.
#include <memory>
#include <string>

#include "app/ProcessState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ScreenFiles.h"
#include "platform/services/LocalServices.h"
#include "support/TempDir.h"

namespace zuvo::testing {

class EngineFixture {
  public:
    EngineFixture() : services_(dir_.path()) { resetProcessState(); }

    void screen(const std::string& name, const std::string& json) {
        dir_.write("scenes/" + name + ".json", json);
    }
    Engine& engine() {
        // Building on first use lets a test register components and write screens before the
        // engine exists.
        if (!engine_) {
            engine_ = std::make_unique<Engine>(registry, services_.services(), screens_);
        }
        return *engine_;
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine().frame(dt);
    }
    LocalServices& services() { return services_; }

    ComponentRegistry registry;

  private:
    // Must stay above services_, which the constructor builds from this folder's path; being
    // destroyed later, the folder also outlives the services.
    TempDir dir_;
    LocalServices services_;
    ScreenFiles screens_{services_.resources, registry};
    std::unique_ptr<Engine> engine_;
};

}  // namespace zuvo::testing
