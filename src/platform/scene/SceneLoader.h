#pragma once
// Builds a screen from its file "scenes/<name>.json": objects, layout, widgets, components
// with their fields, and the handlers each control calls. Anything that does not match (an
// unknown component, field, operation or path) fails the load with the file, the object and
// the field in the message. A screen may place parts written once in "scenes/parts/" (see
// ScreenParts.h).
#include <memory>
#include <string>

#include "platform/engine/Scene.h"
#include "platform/resources/Resources.h"

namespace zuvo {

class ComponentRegistry;

class SceneLoader {
  public:
    // Objects inside one another, a root counting as one and a placed part's objects as the
    // place's: far more than any screen needs.
    static constexpr int kMaxNesting = 64;

    static std::string fileOf(const std::string& name) { return "scenes/" + name + ".json"; }
    static bool exists(const Resources& resources, const std::string& name);
    static LoadedScene load(const Resources& resources, const ComponentRegistry& registry,
                            const std::string& name);
    // The same, from the text of a screen file (tests); parts are read from `resources`.
    static LoadedScene parse(const std::string& text, const ComponentRegistry& registry,
                             const std::string& name, const std::string& file,
                             const Resources& resources = Resources{});
};

}  // namespace zuvo
