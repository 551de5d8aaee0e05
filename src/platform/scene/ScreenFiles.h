#pragma once
// The app's screens for the engine: the files "scenes/<name>.json" of the resources, built
// with the registry's components.
#include "platform/engine/ScreenSource.h"
#include "platform/scene/SceneLoader.h"

namespace zuvo {

class ScreenFiles final : public ScreenSource {
  public:
    ScreenFiles(const Resources& resources, const ComponentRegistry& registry)
        : resources_(resources), registry_(registry) {}

    [[nodiscard]] bool exists(const std::string& name) const override {
        return SceneLoader::exists(resources_, name);
    }
    [[nodiscard]] LoadedScene load(const std::string& name) const override {
        return SceneLoader::load(resources_, registry_, name);
    }

  private:
    const Resources& resources_;
    const ComponentRegistry& registry_;
};

}  // namespace zuvo
