// Which texts make the fonts build again: letters the builds lack and the faces have, no more.
// Headless: the atlas is built on the CPU, with no GL texture.
#include <gtest/gtest.h>
#include <imgui.h>

#include "desktop/paint/Fonts.h"
#include "desktop/paint/Paint.h"
#include "desktop/paint/Sprites.h"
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

// Texts that no widget of the screen holds (the advert strip, labels in the world) are drawn
// straight onto the canvas: drawing them must bring their letters into the next build.
TEST(Fonts, TextDrawnOnTheCanvasAsksForItsLetters) {
    ImGui::CreateContext();
    {
        Resources resources;
        Fonts fonts(resources);
        Sprites sprites(resources);
        fonts.prepare(1);
        ASSERT_FALSE(fonts.incomplete());
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        Canvas2D canvas(&list, CanvasView{}, 1, fonts, sprites);
        canvas.textLine("dilek", RunStyle{}, 0, 0);  // builds the size first
        fonts.prepare(2);
        ASSERT_FALSE(fonts.incomplete());
        canvas.textLine("dilek söyle", RunStyle{}, 0, 0);
        EXPECT_TRUE(fonts.incomplete());
        fonts.prepare(3);
        canvas.textLine("dilek söyle", RunStyle{}, 0, 0);
        EXPECT_FALSE(fonts.incomplete());
    }
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace zuvo
