#pragma once
// Where the engine's screens come from: asked by name, it gives a built screen or the reason
// there is none. The app's source is its screen files (scene/ScreenFiles.h); the engine does
// not read files itself, so that the screen-file reader can build on the engine.
#include <string>

#include "platform/engine/Scene.h"

namespace zuvo {

class ScreenSource {
  public:
    virtual ~ScreenSource() = default;
    [[nodiscard]] virtual bool exists(const std::string& name) const = 0;
    [[nodiscard]] virtual LoadedScene load(const std::string& name) const = 0;
};

}  // namespace zuvo
