#pragma once
// Drawing in canvas units onto an ImGui draw list: the pieces the painter builds widgets from.
#include <imgui.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/layout/Affine2.h"
#include "desktop/paint/CanvasView.h"
#include "desktop/paint/Fonts.h"
#include "desktop/paint/RichText.h"
#include "desktop/paint/Slices.h"
#include "desktop/paint/Sprites.h"
#include "desktop/paint/TextLayout.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class PointerRouter;
struct Placed;

// Where a text block sits in the height of its box.
enum class TextPlace { Top, Middle, Bottom };

ImU32 toImColor(Color c, float alpha = 1);
Color scaled(Color c, float rgb, float alpha = 1);

class Canvas2D {
  public:
    Canvas2D(ImDrawList* list, CanvasView view, float pixelsPerUnit, Fonts& fonts, Sprites& sprites)
        : list_(list),
          view_(view),
          pixelsPerUnit_(pixelsPerUnit),
          fonts_(fonts),
          sprites_(sprites) {}

    [[nodiscard]] ImDrawList* list() const { return list_; }
    [[nodiscard]] const CanvasView& view() const { return view_; }
    [[nodiscard]] Sprites& sprites() const { return sprites_; }
    [[nodiscard]] ImVec2 at(Vec2 canvas) const {
        Vec2 w = view_.toWindow(canvas);
        return {w.x, w.y};
    }

    void fill(const Rect& r, Color c, float radius = 0) const;
    void stroke(const Rect& r, Color c, float radius, float thickness) const;
    void circle(Vec2 centre, float radius, Color c) const;
    void ring(Vec2 centre, float radius, Color c, float thickness) const;
    // A picture stretched over `dst` (nine-sliced when it is a frame), tinted, and cut to the
    // part of `dst` inside `keep` (how a fill amount shows). A missing picture is a plain
    // rectangle in the tint.
    void image(const std::string& sprite, const Rect& dst, Color tint, const Rect& keep) const;
    // A picture file's texture stretched over `dst`.
    void picture(const Texture& t, const Rect& dst) const;
    // A picture over four canvas corners (world sprites).
    void imageQuad(const std::string& sprite, const std::array<Vec2, 4>& corners, Color tint) const;

    // Text in a rectangle: wrapped at its width, aligned, placed in its height as `place` says,
    // and made smaller (down to half) when it would not fit; `oneLine` keeps it to one line cut
    // with "…".
    void textBlock(const std::vector<TextRun>& runs, const Rect& box, TextAlign align,
                   bool oneLine = false, TextPlace place = TextPlace::Middle) const;
    // Text from the top of a rectangle at its own size: the lines below it are left out, and
    // the last one shown ends in "…" (the first lines of a long text).
    void textFromTop(const std::vector<TextRun>& runs, const Rect& box, TextAlign align) const;
    // One line, its left end at `left`, centred on `middleY`; returns its width.
    float textLine(std::string_view text, const RunStyle& style, float left, float middleY) const;
    [[nodiscard]] float textWidth(std::string_view text, const RunStyle& style) const;

    // The size of the smallest letters drawn since the last call (window units; 0 for none),
    // and a fresh start.
    float takeSmallestText() const { return std::exchange(smallestText_, 0.0f); }

    // Applies a rotation (canvas units) to everything drawn since `firstVertex`.
    void turnSince(int firstVertex, const Affine2& turn) const;
    [[nodiscard]] int vertexCount() const { return list_->VtxBuffer.Size; }

  private:
    void piece(const TextPiece& p, float x, float top, float scale) const;
    void patch(ImTextureID tex, Rect dst, Rect uv, const Rect& keep, ImU32 col) const;

    ImDrawList* list_;
    CanvasView view_;
    float pixelsPerUnit_;  // pixels of the drawing surface per canvas unit
    Fonts& fonts_;
    Sprites& sprites_;
    mutable float smallestText_ = 0;
};

// Widgets on the canvas, with the looks of pointer states.
struct WidgetLook {
    bool hovered = false;
    bool pressed = false;
    int hoveredRow = -1;
    double time = 0;
};
void paintCanvasWidget(const Canvas2D& c, const Placed& item, const WidgetLook& look);
void paintDropdownList(const Canvas2D& c, const Placed& item, const WidgetLook& look);
void paintWorldWidget(const Canvas2D& c, const Placed& item);

}  // namespace zuvo
