// The screen names of the code and the app's screen list name the same screens, and the main
// menu stands where the code loads it by position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "names/Games.h"
#include "names/Screens.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ScreenList.h"

namespace zuvo {
namespace {

TEST(Screens, TheCodesNamesAreInTheScreenListAndTheMainMenuAtItsPosition) {
    Resources resources(ZUVO_SOURCE_DIR);
    const std::vector<std::string> list = readScreenList(resources);
    ASSERT_GT(list.size(), static_cast<std::size_t>(screens::kMainMenuPosition));
    EXPECT_EQ(list[screens::kMainMenuPosition], screens::kMainMenu);
    std::vector<const char*> names = {screens::kMainMenu, screens::kIntro};
    for (const games::Game& game : games::kGames) names.push_back(game.screen);
    for (const char* name : names)
        EXPECT_NE(std::find(list.begin(), list.end(), name), list.end()) << name;
}

}  // namespace
}  // namespace zuvo
