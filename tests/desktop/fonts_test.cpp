// Which texts make the fonts build again: letters the builds lack and the faces have, no more.
// Headless: the atlas is built on the CPU, with no GL texture.
#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/Fonts.h"
#include "platform/resources/Resources.h"

namespace zuvo {
namespace {

TEST(Fonts, OnlyLettersNotBuiltYetAskForABuild) {
    ImGui::CreateContext();
    {
        Resources resources;
        Fonts fonts(resources);
        fonts.prepare(1);
        ASSERT_FALSE(fonts.incomplete());
        struct Case {
            const char* text;
            bool builds;
        };
        const Case cases[] = {
            {"Hello, world! 0-9 ~", false},  // ASCII is in every build
            {"Dileğin", true},
            {"ğ", false},  // built by now
            {"İŞ…₺", true},
            {"漢字 🙂", false},   // the faces have none of these
            {"\xff\xfe\xc4", false},  // broken bytes are no letters
        };
        for (const auto& c : cases) {
            fonts.cover(c.text);
            EXPECT_EQ(fonts.incomplete(), c.builds) << c.text;
            fonts.prepare(2);
        }
    }
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace zuvo
