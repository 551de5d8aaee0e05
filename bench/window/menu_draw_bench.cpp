// A drawn frame of the real main menu in a window (offscreen unless SDL_VIDEODRIVER says
// otherwise), with a name of a few letters and with a pasted name of a megabyte in one word:
// what a user with such a name pays on every frame that changes anything on the screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/Components.h"
#include "desktop/window/Desktop.h"
#include "desktop/window/Window.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/LocalServices.h"
#include "script/Harness.h"

namespace {

using namespace zuvo;

void DrawnFrameOfTheMainMenu(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    log().setEcho(false);
    std::string error;
    WindowOptions options;
    options.vsync = false;
    auto window = Window::open(options, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    ComponentRegistry registry;
    registerComponents(registry);
    LocalServices local(ZUVO_SOURCE_DIR);
    local.store.setInt("ilkk", 1);
    local.store.setText("name", std::string(static_cast<std::size_t>(state.range(0)), 'n'));
    Harness harness(registry, local);
    Desktop desktop(*window, harness.engine(), local.resources);
    harness.runFrame = [&](float dt) { desktop.frame(dt); };
    if (!harness.load("baslangıc")) state.SkipWithError("the main menu did not load");
    harness.frames(3);
    // One small change a frame, so that every frame is drawn, as while anything moves.
    Label* sign = harness.engine().findObject("Canvas/Giris/ProfileCard/Sign")->widgetAs<Label>();
    const std::uint64_t drawnBefore = desktop.framesDrawn();
    bool odd = false;
    for (auto _ : state) {
        sign->text = (odd = !odd) ? "Kova" : "Balık";
        desktop.frame(1.0f / 60.0f);
    }
    state.counters["drawn"] = static_cast<double>(desktop.framesDrawn() - drawnBefore) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(DrawnFrameOfTheMainMenu)
    ->ArgName("name_bytes")
    ->Arg(5)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
