// Runs of the app one after another in one process start from what a fresh process holds.
#include <gtest/gtest.h>

#include "games/slots/GameControl.h"
#include "localization/GameMultiLang.h"
#include "shell/Control.h"
#include "support/AppRun.h"

namespace zuvo::testing {
namespace {

TEST(ProcessState, ANewRunSeesNothingOfThePreviousOne) {
    {
        AppRun first;
        first.openMenu();
        first.type("control.mainInputField", "a new job");
        first.type("control.mainInputField2", "fear");
        first.open("sans");
        ASSERT_EQ(control::globalHyl, "a new job");
        ASSERT_EQ(control::globalEng, "fear");
        ASSERT_NE(GameMultiLang::Instance, nullptr);
        ASSERT_FALSE(GameMultiLang::Fields.empty());
        ASSERT_GT(GameControl::HandlePulled.size(), 0u);
    }
    AppRun second;
    EXPECT_EQ(control::globalHyl, "");
    EXPECT_EQ(control::globalEng, "");
    EXPECT_EQ(GameMultiLang::Instance, nullptr);
    EXPECT_TRUE(GameMultiLang::Fields.empty());
    EXPECT_EQ(GameControl::HandlePulled.size(), 0u);
}

}  // namespace
}  // namespace zuvo::testing
