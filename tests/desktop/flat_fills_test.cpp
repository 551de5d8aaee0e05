// How the canvas's draws of the font atlas are split into fills and lookups. Headless: the atlas
// is built on the CPU, with no GL texture.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/window/FlatFills.h"

namespace zuvo {
namespace {

void toFlat(const ImDrawList*, const ImDrawCmd*) {}
void toTextured(const ImDrawList*, const ImDrawCmd*) {}

// Each command as a letter: F and T the switches, f a run of fills, t a run of lookups of the
// atlas, i a draw of another texture, c another callback.
std::string shape(const ImDrawList& list, ImTextureID atlas, ImVec2 white) {
    std::string s;
    for (const ImDrawCmd& c : list.CmdBuffer) {
        if (c.UserCallback == &toFlat) {
            s += 'F';
        } else if (c.UserCallback == &toTextured) {
            s += 'T';
        } else if (c.UserCallback) {
            s += 'c';
        } else if (c.TextureId != atlas) {
            s += 'i';
        } else {
            bool allWhite = true;
            for (unsigned k = c.IdxOffset; k < c.IdxOffset + c.ElemCount; ++k) {
                ImVec2 uv = list.VtxBuffer[list.IdxBuffer[static_cast<int>(k)]].uv;
                allWhite = allWhite && uv.x == white.x && uv.y == white.y;
            }
            s += allWhite ? 'f' : 't';
        }
    }
    return s;
}

// The triangles drawn, in the order they are drawn.
std::vector<ImDrawIdx> drawn(const ImDrawList& list) {
    std::vector<ImDrawIdx> out;
    for (const ImDrawCmd& c : list.CmdBuffer)
        if (!c.UserCallback)
            for (unsigned k = c.IdxOffset; k < c.IdxOffset + c.ElemCount; ++k)
                out.push_back(list.IdxBuffer[static_cast<int>(k)]);
    return out;
}

void noState(const ImDrawList*, const ImDrawCmd*) {}

TEST(FlatFills, DrawsOfTheAtlasSplitIntoFillsAndLookupsInTheirOrder) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // a frame is started: it would leave its window settings behind
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    auto* atlas = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(7));
    auto* picture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(8));
    io.Fonts->SetTexID(atlas);
    io.DisplaySize = {450, 800};
    ImGui::NewFrame();
    const ImVec2 white = io.Fonts->TexUvWhitePixel;
    ImFont* font = io.Fonts->Fonts[0];

    struct Case {
        const char* name;
        void (*draw)(ImDrawList&, ImFont*, ImTextureID);
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"a fill alone",
         [](ImDrawList& l, ImFont*, ImTextureID) { l.AddRectFilled({0, 0}, {450, 120}, 0x80ff0000); },
         "f", "Ff" "T"},
        {"text alone",
         [](ImDrawList& l, ImFont* f, ImTextureID) { l.AddText(f, 13, {10, 10}, 0xffffffff, "Ammo"); },
         "t", "t"},
        {"a panel, its label, a button under it",
         [](ImDrawList& l, ImFont* f, ImTextureID) {
             l.AddRectFilled({0, 0}, {450, 120}, 0x80202020, 8);
             l.AddText(f, 13, {10, 10}, 0xffffffff, "Score");
             l.AddCircleFilled({100, 600}, 60, 0x60ffffff);
         },
         "t", "FfTtFfT"},
        {"a picture between two fills, and a callback",
         [](ImDrawList& l, ImFont*, ImTextureID p) {
             l.AddRectFilled({0, 0}, {10, 10}, 0xff00ff00);
             l.AddImage(p, {0, 0}, {64, 64});
             l.AddRectFilled({0, 0}, {10, 10}, 0xff00ff00);
             l.AddCallback(&noState, nullptr);
             l.AddRectFilled({0, 0}, {10, 10}, 0xff00ff00);
         },
         "fifcf", "FfTiFfTcFfT"},
    };
    for (const auto& c : cases) {
        ImDrawList list(ImGui::GetDrawListSharedData());
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        list.PushTextureID(atlas);
        c.draw(list, font, picture);
        list._PopUnusedDrawCmd();
        EXPECT_EQ(shape(list, atlas, white), c.before) << c.name;
        std::vector<ImDrawIdx> triangles = drawn(list);
        FlatFills::splitList(list, atlas, white, &toFlat, &toTextured, nullptr);
        EXPECT_EQ(shape(list, atlas, white), c.after) << c.name;
        EXPECT_EQ(drawn(list), triangles) << c.name;
    }
    ImGui::EndFrame();
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace zuvo
