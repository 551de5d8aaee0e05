// Screen files (read from a folder with --resources): any text either loads or gives an error.
// Parts come from the source tree, so that placing them (and their vars) is reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuvo::ComponentRegistry registry = [] {
        zuvo::ComponentRegistry r;
        zuvo::registerComponents(r);
        return r;
    }();
    static const zuvo::Resources parts(ZUVO_SOURCE_DIR);
    auto loaded = zuvo::SceneLoader::parse(std::string(reinterpret_cast<const char*>(data), size),
                                           registry, "fuzz", "scenes/fuzz.json", parts);
    if (!loaded.scene && loaded.error.empty()) __builtin_trap();  // a failure must say why
    return 0;
}
