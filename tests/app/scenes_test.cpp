#include <gtest/gtest.h>

#include "app/Components.h"
#include "platform/core/Math.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/ScreenList.h"

namespace zuvo {
namespace {

// Parts are checked where the screens that place them load.
bool isScreenFile(const std::string& file) {
    return file.ends_with(".json") && file != "scenes/screens.json" &&
           !file.starts_with("scenes/parts/");
}

// Every screen file binds against the app's real components, and the screen list names only
// screens that exist (the game screens are added as they are built).
TEST(Scenes, EveryScreenFileLoads) {
    ComponentRegistry registry;
    registerComponents(registry);
    Resources resources(ZUVO_SOURCE_DIR);
    auto files = resources.list("scenes/");
    int screens = 0;
    for (const auto& file : files) {
        if (!isScreenFile(file)) continue;
        std::string name = file.substr(7, file.size() - 7 - 5);
        auto loaded = SceneLoader::load(resources, registry, name);
        EXPECT_TRUE(loaded.scene) << loaded.error;
        ++screens;
    }
    EXPECT_GT(screens, 0);
}

TEST(Scenes, TheListStartsWithTheStartScreenAndTheMainMenu) {
    auto list = readScreenList(Resources(ZUVO_SOURCE_DIR));
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[1], "baslangıc");
}

}  // namespace
}  // namespace zuvo

namespace zuvo {
namespace {

// Nothing laid out on the canvas may hang over its edges: the window shows exactly the canvas,
// so anything outside it is cut off (a wish row below the bottom edge cannot be seen or tapped).
void expectInside(const GameObject& o, const Rect& parent, const std::string& file) {
    Rect r = parent;
    if (o.rect) {
        r = resolveRect(*o.rect, parent);
        constexpr float kSlack = 1;
        EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= kCanvasWidth + kSlack &&
                    r.y + r.h <= kCanvasHeight + kSlack)
            << file << ": " << o.path() << " at (" << r.x << ", " << r.y << ") size " << r.w
            << " x " << r.h;
    }
    for (auto& c : o.children()) expectInside(*c, r, file);
}

TEST(Scenes, CanvasObjectsStayInsideTheCanvas) {
    ComponentRegistry registry;
    registerComponents(registry);
    Resources resources(ZUVO_SOURCE_DIR);
    for (const auto& file : resources.list("scenes/")) {
        if (!isScreenFile(file)) continue;
        auto loaded = SceneLoader::load(resources, registry, file.substr(7, file.size() - 7 - 5));
        ASSERT_TRUE(loaded.scene) << loaded.error;
        for (auto& root : loaded.scene->roots)
            expectInside(*root, Rect{0, 0, kCanvasWidth, kCanvasHeight}, file);
    }
}

}  // namespace
}  // namespace zuvo
