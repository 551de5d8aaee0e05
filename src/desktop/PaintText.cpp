/*
 * Draws styled text on the canvas through Dear ImGui. A block is measured and broken into lines,
 * shrunk until it fits its box, then drawn piece by piece; a single line skips the fitting. Both
 * end in piece, which also makes italics by slanting the drawn letters.
 */
#include <algorithm>
#include <cfloat>

#include "desktop/Paint.h"

namespace zuvo {

namespace {
constexpr float kItalicSlant = 0.2f;
constexpr float kSmallest = 0.5f;  // text never shrinks below half its size to fit
}  // namespace

float Canvas2D::textWidth(std::string_view text, const RunStyle& style) const {
    ImFont* f = fonts_.measuring(style.bold);
    return f->CalcTextSizeA(style.size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

void Canvas2D::piece(const TextPiece& p, float x, float top, float scale) const {
    float size = p.style.size * scale;
    // The font is picked for the real pixel size, while AddText below takes the size in window
    // units.
    ImFont* font = fonts_.get(p.style.bold, size * pixelsPerUnit_);
    // Remembers where this piece's vertices start, so that the slant leaves earlier drawing alone.
    int first = vertexCount();
    ImVec2 pos = at({x, top});
    float sizeInWindow = size * view_.scale;
    list_->AddText(font, sizeInWindow, pos, toImColor(p.style.color), p.text.data(),
                   p.text.data() + p.text.size());
    if (p.style.italic) {
        float baseline = pos.y + sizeInWindow * font->Ascent / font->FontSize;
        for (int i = first; i < list_->VtxBuffer.Size; ++i) {
            ImVec2& v = list_->VtxBuffer[i].pos;
            // Window y grows downward: a corner 10 above the baseline moves 2 to the right, one
            // below it moves left.
            v.x += (baseline - v.y) * kItalicSlant;
        }
    }
}

void Canvas2D::textBlock(const std::vector<TextRun>& runs, const Rect& box, TextAlign align) const {
    if (runs.empty() || box.w <= 0) return;
    MeasureText measure = [this](std::string_view t, const RunStyle& s) { return textWidth(t, s); };
    // Widths grow with the size, so a block made smaller breaks as the full one does in a
    // wider box.
    float scale = 1;
    TextBlock block;
    for (;;) {
        // At scale 0.5 a box 200 wide is laid out as 400. The scale goes 1, 0.92, 0.846 and so on
        // down to 0.5, where the text is drawn even if it still overflows.
        block = layoutText(runs, box.w / scale, measure);
        bool fits = block.height * scale <= box.h + 0.5f && block.width * scale <= box.w + 0.5f;
        if (fits || scale <= kSmallest) break;
        scale = std::max(kSmallest, scale * 0.92f);
    }
    ImFont* f = fonts_.measuring(false);
    float ascent = f->Ascent / f->FontSize;
    float top = box.y + (box.h - block.height * scale) / 2;
    for (const auto& line : block.lines) {
        float room = box.w - line.width * scale;
        float left = box.x + (align == TextAlign::Left     ? 0
                              : align == TextAlign::Center ? room / 2
                                                           : room);
        // Smaller pieces are lowered onto the line's baseline: with an ascent of 0.8, a piece of
        // size 20 in a line of size 40 moves down 16.
        for (const auto& p : line.pieces)
            piece(p, left + p.x * scale,
                  top + (line.top + (line.size - p.style.size) * ascent) * scale, scale);
    }
}

// Neither wraps nor shrinks; the returned width lets a caller place what follows.
float Canvas2D::textLine(std::string_view text, const RunStyle& style, float left,
                         float middleY) const {
    TextPiece p{std::string(text), style, 0, textWidth(text, style)};
    piece(p, left, middleY - style.size / 2, 1);
    return p.width;
}

}  // namespace zuvo
