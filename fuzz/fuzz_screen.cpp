// Screen files (read from a folder with --resources): any text either loads or gives an error,
// and a screen that loads also runs: its creation and start hooks, frames, the back key and
// (in the window build) the layout of everything it would draw. Parts, texts and art come
// from the source tree, so that placing them (and their vars) is reached too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Components.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/LocalServices.h"
#include "script/Harness.h"
#ifdef ZUVO_HAVE_WINDOW
#include "platform/layout/SceneLayout.h"
#endif

namespace {

namespace fs = std::filesystem;

// A resource folder that is the source tree but for one screen file, "scenes/fuzz.json".
std::string fuzzFolder() {
    std::string pattern = (fs::temp_directory_path() / "zuvo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const fs::path source = ZUVO_SOURCE_DIR;
    for (const char* dir : {"content", "config", "assets"})
        fs::create_directory_symlink(source / dir, fs::path(pattern) / dir);
    fs::create_directories(fs::path(pattern) / "scenes");
    for (const auto& entry : fs::directory_iterator(source / "scenes"))
        fs::create_symlink(entry.path(), fs::path(pattern) / "scenes" / entry.path().filename());
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zuvo::ComponentRegistry registry = [] {
        zuvo::log().setEcho(false);
        zuvo::ComponentRegistry r;
        zuvo::registerComponents(r);
        return r;
    }();
    static const std::string folder = fuzzFolder();
    static const zuvo::Resources parts(ZUVO_SOURCE_DIR);
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto loaded = zuvo::SceneLoader::parse(text, registry, "fuzz", "scenes/fuzz.json", parts);
    if (!loaded.scene && loaded.error.empty()) __builtin_trap();  // a failure must say why
    if (!loaded.scene) return 0;

    std::ofstream(folder + "/scenes/fuzz.json", std::ios::binary | std::ios::trunc) << text;
    zuvo::LocalServices local(folder);
    zuvo::Harness harness(registry, local);
    if (!harness.load("fuzz")) return 0;  // what the engine refuses, it logs
    harness.frames(3);
#ifdef ZUVO_HAVE_WINDOW
    zuvo::SceneLayout::build(harness.engine());
#endif
    harness.back();
    harness.frames(2);
    return 0;
}
