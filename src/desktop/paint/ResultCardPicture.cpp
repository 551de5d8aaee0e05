/*
 * Composes a result card as ImGui geometry, renders it with the GL into an offscreen target and
 * copies the pixels into a picture. The drawing goes to a draw list of its own, so the ImGui frame
 * opened here serves fonts and shared data and is ended without being rendered. Text is registered
 * with the fonts before they are prepared, and the card is painted a second time if sizes turned
 * out to be missing. The picture is written only after the read-back has succeeded, so a failure
 * leaves it as it was.
 */
#include "desktop/paint/ResultCardPicture.h"

#include <GLES3/gl3.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cstring>

#include "desktop/window/OffscreenTarget.h"
#include "desktop/paint/Paint.h"
#include "desktop/window/Window.h"

namespace zuvo {

namespace {

constexpr float kWidth = kResultCardWidth, kHeight = kResultCardHeight;

// The reading panels' colours.
const Color kSky = Color::rgb8(12, 10, 36);
const Color kGold = Color::rgb8(255, 224, 138);
const Color kPaleGold = Color::rgb8(255, 242, 176);
const Color kTitleGold = Color::rgb8(255, 217, 122);
const Color kInk = Color::rgb8(244, 238, 255);

std::vector<TextRun> run(const std::string& text, Color color, float size, bool bold = false,
                         bool italic = false) {
    return {{text, {color, size, bold, italic}}};
}

// A draw list of its own, clipped to the card rather than to the window.
void startList(ImDrawList& list) {
    // The reset empties the list and its stacks, so painting again replaces the first attempt
    // instead of adding to it. A bare list has no texture or clip rectangle until they are pushed;
    // the font texture is read anew each time.
    list._ResetForNewFrame();
    list.PushTextureID(ImGui::GetIO().Fonts->TexID);
    list.PushClipRect({0, 0}, {kWidth, kHeight});
}

}  // namespace

void paintResultCard(const Canvas2D& c, const ResultCard& card) {
    using namespace card_layout;
    const Rect whole{0, 0, kWidth, kHeight};
    // Painted first, so the card has a ground even where the pictures above it draw nothing.
    c.fill(whole, kSky);
    // The sky picture is taller than the card: it covers it, cut at the top and bottom.
    float skyHeight = kWidth * 16 / 9;
    c.image("background", {0, (kHeight - skyHeight) / 2, kWidth, skyHeight}, {}, whole);
    c.image("panel", {50, 50, kWidth - 100, kHeight - 100}, {}, whole);

    c.textBlock(run(card.heading, kGold, 52, true), kHeading, TextAlign::Center);
    c.textBlock(run(card.wish, kPaleGold, 60, true), kWish, TextAlign::Center);
    c.textBlock(run("%" + std::to_string(card.percentage), kGold, 132, true), kPercent,
                TextAlign::Right);
    c.image("bar", kTrack, {}, whole);
    // Only the bar is clamped, the number above is printed as given. At 25 the bar is 446 * 0.25 =
    // 111.5 wide; at 130 it stays at the full 446.
    float share = std::clamp(card.percentage, 0, 100) / 100.0f;
    c.fill({kBar.x, kBar.y, kBar.w * share, kBar.h}, card.bar, kBar.h / 2);
    c.textBlock(run(card.title, kTitleGold, 40), kTitle, TextAlign::Center);
    c.fill({kReading.x, kReading.y - 22, kReading.w, 3}, scaled(kGold, 1, 0.5f));
    c.textFromTop(run(card.reading, kInk, 36), kReading, TextAlign::Left);

    c.image("zuvo", kWizard, {}, whole);
    c.textBlock(run(card.signature, kPaleGold, 38, false, true), kSignature, TextAlign::Left);
    c.textBlock(run(card.appName, kGold, 60, true), kAppName, TextAlign::Left);
}

bool drawResultCard(Window& window, Fonts& fonts, Sprites& sprites, const ResultCard& card,
                    std::uint64_t frame, Picture& picture, std::string& error) {
    for (const std::string* text :
         {&card.heading, &card.wish, &card.title, &card.reading, &card.signature, &card.appName})
        fonts.cover(*text);
    fonts.prepare(frame);
    while (glGetError() != GL_NO_ERROR) {
    }  // what went before is not the card's
    window.beginFrame(0);
    ImDrawList list(ImGui::GetDrawListSharedData());
    const CanvasView identity{};  // the card's pixels are its canvas units
    auto paint = [&] {
        startList(list);
        paintResultCard(Canvas2D(&list, identity, 1, fonts, sprites), card);
    };
    paint();
    // Sizes the screens never showed are built first, so that the card's text is sharp.
    if (fonts.incomplete()) {
        // The frame is restarted around the preparation, and the card is then laid out again with
        // the sizes the first pass asked for.
        window.restartFrame([&] { fonts.prepare(frame); });
        paint();
    }

    OffscreenTarget target(kResultCardWidth, kResultCardHeight);
    if (!target.complete()) {
        // The frame begun above has to be ended on this way out too, or the next one would start
        // inside it.
        ImGui::EndFrame();
        error = "the GL cannot draw off the screen";
        return false;
    }
    glViewport(0, 0, kResultCardWidth, kResultCardHeight);
    glClearColor(kSky.r, kSky.g, kSky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImDrawList* lists[] = {&list};
    // Filled by hand because this list is not among those ImGui gathers for its own frame. With a
    // scale of 1, one card unit is one pixel whatever the screen's density.
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = list.VtxBuffer.Size;
    data.TotalIdxCount = list.IdxBuffer.Size;
    data.DisplayPos = {0, 0};
    data.DisplaySize = {kWidth, kHeight};
    data.FramebufferScale = {1, 1};
    ImGui_ImplOpenGL3_RenderDrawData(&data);

    std::size_t row = static_cast<std::size_t>(kResultCardWidth) * 4;
    std::vector<unsigned char> pixels(row * kResultCardHeight);
    // Rows come back without padding, whatever alignment was set before; the copy below counts on
    // exactly `row` bytes for each.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kResultCardWidth, kResultCardHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    ImGui::EndFrame();
    // The error flags were emptied before the drawing began, so one found here was raised since
    // then, by the drawing or by the read.
    if (glGetError() != GL_NO_ERROR) {
        error = "the card cannot be read back from the GL";
        return false;
    }
    // GL's rows run bottom-up; the card is opaque.
    picture.width = kResultCardWidth;
    picture.height = kResultCardHeight;
    picture.rgba.resize(pixels.size());
    for (int y = 0; y < kResultCardHeight; ++y)
        std::memcpy(&picture.rgba[row * y], &pixels[row * (kResultCardHeight - 1 - y)], row);
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return true;
}

}  // namespace zuvo
