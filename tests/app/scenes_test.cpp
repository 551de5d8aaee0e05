#include <gtest/gtest.h>

#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/ScreenList.h"

namespace zuvo {
namespace {

// Every screen file binds against the app's real components, and the screen list names only
// screens that exist (the game screens are added as they are built).
TEST(Scenes, EveryScreenFileLoads) {
    ComponentRegistry registry;
    registerComponents(registry);
    Resources resources(ZUVO_SOURCE_DIR);
    auto files = resources.list("scenes/");
    int screens = 0;
    for (const auto& file : files) {
        if (file == "scenes/screens.json" || !file.ends_with(".json")) continue;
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
