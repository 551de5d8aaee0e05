// One frame of a screen with 200 objects and 50 components, and of the real main menu.
#include <benchmark/benchmark.h>

#include <string>

#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"
#include "script/Harness.h"
#include "support/TempDir.h"

namespace {

using namespace zuvo;

// Does what a typical menu component does each frame: reads and writes keys, sets labels.
class Busy : public Component {
  public:
    // Bound by describe() to the scene's "label" field. update() writes through it without a
    // check, so an object that carries a Busy must name an existing label.
    Label* label = nullptr;
    int n = 0;
    void update() override {
        // The components share this one key. After the first write the stored value stays within 0
        // to 4, so n runs from 1 to 5: a stored 4 gives n = 5 and stores 0, and the next component
        // to update gets 1.
        n = prefs().getInt("devamsayi") + 1;
        prefs().setInt("devamsayi", n % 5);
        prefs().setText("globalHyl", "wish");
        label->text = "x" + std::to_string(n);
    }
    static void describe(ClassBuilder<Busy>& c) { c.field("label", &Busy::label); }
};

void Frame200Objects50Components(benchmark::State& state) {
    // Declared first and so destroyed last, after the services and the harness that are built on
    // its folder.
    zuvo::testing::TempDir dir;
    std::string objects;
    for (int i = 0; i < 200; ++i) {
        if (i) objects += ",";
        objects += R"({"name": "o)" + std::to_string(i) +
                   R"(", "rect": {"size": [100, 40]}, "widget": {"type": "label", "text": "t"})";
        // Every fourth object, o0 to o196, gets a component, which makes 50. The one on o4 points
        // at its own label, "Canvas/o4".
        if (i % 4 == 0)
            objects += R"(, "components": [{"type": "Busy", "fields": {"label": "Canvas/o)" +
                       std::to_string(i) + R"("}}])";
        objects += "}";
    }
    dir.write("scenes/screens.json", R"({"screens": ["big"]})");
    dir.write("scenes/big.json",
              R"({"objects": [{"name": "Canvas", "rect": {"fill": true}, "children": [)" + objects +
                  "]}]}");
    ComponentRegistry registry;
    registry.add<Busy>("Busy");
    LocalServices local(dir.path());
    Harness harness(registry, local);
    // SkipWithError does not leave the function; it keeps the timed loop below from running.
    if (!harness.start()) state.SkipWithError("screen did not load");
    harness.frames(2);
    for (auto _ : state) harness.engine().frame(1.0f / 60.0f);
}
BENCHMARK(Frame200Objects50Components);

void FrameOfTheMainMenu(benchmark::State& state) {
    ComponentRegistry registry;
    registerComponents(registry);
    LocalServices local(ZUVO_SOURCE_DIR);
    local.store.setInt("ilkk", 1);
    local.store.setText("name", "Selin");
    // Filled before load(), so the menu finds the values when it starts. Slot 3 gets "wish 3" and
    // 45, slot 6 gets 90.
    for (int slot = 1; slot <= 6; ++slot) {
        local.store.setText("di" + std::to_string(slot), "wish " + std::to_string(slot));
        local.store.setFloat("yuzdeint" + std::to_string(slot), 15.0f * slot);
    }
    Harness harness(registry, local);
    if (!harness.load("baslangıc")) state.SkipWithError("the main menu did not load");
    harness.frames(2);
    for (auto _ : state) harness.engine().frame(1.0f / 60.0f);
}
BENCHMARK(FrameOfTheMainMenu);

}  // namespace
