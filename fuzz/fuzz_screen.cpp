// Screen files (read from a folder with --resources): any text either loads or gives an error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuvo::ComponentRegistry registry = [] {
        zuvo::ComponentRegistry r;
        zuvo::registerComponents(r);
        return r;
    }();
    auto loaded = zuvo::SceneLoader::parse(std::string(reinterpret_cast<const char*>(data), size),
                                           registry, "fuzz", "scenes/fuzz.json");
    if (!loaded.scene && loaded.error.empty()) __builtin_trap();  // a failure must say why
    return 0;
}
