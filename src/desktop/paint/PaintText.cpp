/*
 * Lays out runs of text in canvas units and adds their glyphs to an ImGui draw list. Text fitted
 * to a box goes through one cache of finished layouts, emptied whenever the fonts are rebuilt
 * because its widths were measured with them; text from the top of a box and single lines are
 * measured on each call. All of them end in the same step, which registers the letters with the
 * fonts, picks a font by its size on the drawing surface and leans italic glyphs.
 */
#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "desktop/paint/Paint.h"

namespace zuvo {

namespace {

constexpr float kItalicSlant = 0.2f;

// Text laid out for a box: the same text in a box of the same size is laid out once, not on
// every frame it is drawn (a pasted name of a megabyte would otherwise cost every frame).
struct Fitted {
    std::vector<TextRun> runs;
    float w = 0, h = 0;
    bool oneLine = false;
    FittedText text;
    std::uint64_t lastUse = 0;
};

// Only the box, the texts and their sizes are hashed, so layouts that differ in other ways share a
// key and get() compares the rest before it reuses one.
std::size_t keyOf(const std::vector<TextRun>& runs, const Rect& box) {
    std::size_t h = std::hash<float>{}(box.w) * 31 + std::hash<float>{}(box.h);
    for (const auto& r : runs)
        h = (h * 1000003) ^ std::hash<std::string>{}(r.text) ^ std::hash<float>{}(r.style.size);
    return h;
}

bool sameText(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !(a[i].style == b[i].style)) return false;
    return true;
}

class FittedCache {
  public:
    // The entry for this text and box, laid out by `fit` when there is none.
    template <class Fit>
    const Fitted& get(const Fonts* fonts, const std::vector<TextRun>& runs, const Rect& box,
                      bool oneLine, Fit&& fit) {
        // Layouts measured with other builds of the fonts are measured again.
        if (fonts != fonts_ || fonts->builds() != builds_) {
            entries_.clear();
            fonts_ = fonts;
            builds_ = fonts->builds();
        }
        ++uses_;
        auto [first, last] = entries_.equal_range(keyOf(runs, box));
        for (auto it = first; it != last; ++it)
            if (it->second.w == box.w && it->second.h == box.h && it->second.oneLine == oneLine &&
                sameText(it->second.runs, runs)) {
                it->second.lastUse = uses_;
                // The reference holds until a later get() clears or erases entries, so a caller
                // must be done with it before asking again.
                return it->second;
            }
        // Texts not drawn for a while go: a screen draws a few hundred blocks a frame.
        if (entries_.size() > kKeep)
            std::erase_if(entries_,
                          [&](const auto& e) { return e.second.lastUse + kKeep < uses_; });
        // Filled in before it is stored, so a layout that throws leaves no half-made entry behind.
        Fitted f{runs, box.w, box.h, oneLine, {}, uses_};
        fit(f);
        return entries_.emplace(keyOf(runs, box), std::move(f))->second;
    }

  private:
    // Counted in calls of get(), not frames: at call 3000 an entry last used at 1976 stays and one
    // from 1975 goes. Each call touches one entry, so the map never grows past 1025.
    static constexpr std::uint64_t kKeep = 1024;
    std::unordered_multimap<std::size_t, Fitted> entries_;
    const Fonts* fonts_ = nullptr;
    std::uint64_t builds_ = 0;
    std::uint64_t uses_ = 0;
};

FittedCache& fittedCache() {
    static FittedCache cache;
    return cache;
}

}  // namespace

float Canvas2D::textWidth(std::string_view text, const RunStyle& style) const {
    ImFont* f = fonts_.measuring(style.bold);
    return f->CalcTextSizeA(style.size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

void Canvas2D::piece(const TextPiece& p, float x, float top, float scale) const {
    // Text drawn outside the screen's widgets (adverts, world labels) brings its letters too;
    // a letter new to the fonts makes the frame be built and drawn again.
    fonts_.cover(p.text);
    // One size in three units: canvas units here, surface pixels to choose the font, window units
    // to draw. Size 40 at scale 0.5 is 20 canvas units, which at 2 pixels per unit asks for a
    // 40-pixel font.
    float size = p.style.size * scale;
    ImFont* font = fonts_.get(p.style.bold, size * pixelsPerUnit_);
    int first = vertexCount();
    ImVec2 pos = at({x, top});
    float sizeInWindow = size * view_.scale;
    if (smallestText_ == 0 || sizeInWindow < smallestText_) smallestText_ = sizeInWindow;
    list_->AddText(font, sizeInWindow, pos, toImColor(p.style.color), p.text.data(),
                   p.text.data() + p.text.size());
    if (p.style.italic) {
        // Glyphs lean about their baseline, so their feet stay in place. With the baseline at 118,
        // a vertex at 108 moves 2 to the right and one at 123 moves 1 to the left.
        float baseline = pos.y + sizeInWindow * font->Ascent / font->FontSize;
        for (int i = first; i < list_->VtxBuffer.Size; ++i) {
            ImVec2& v = list_->VtxBuffer[i].pos;
            v.x += (baseline - v.y) * kItalicSlant;
        }
    }
}

void Canvas2D::textBlock(const std::vector<TextRun>& runs, const Rect& box, TextAlign align,
                         bool oneLine, TextPlace place) const {
    if (runs.empty() || box.w <= 0) return;
    const Fitted& fitted = fittedCache().get(&fonts_, runs, box, oneLine, [&](Fitted& f) {
        MeasureText measure = [this](std::string_view t, const RunStyle& s) {
            return textWidth(t, s);
        };
        // Runs only when the cache has no layout for this text; one line is fitted to the width
        // alone, wrapped text to the height as well.
        f.text = oneLine ? fitLine(runs, box.w, measure) : fitText(runs, box.w, box.h, measure);
    });
    const TextBlock& block = fitted.text.block;
    const float scale = fitted.text.scale;
    ImFont* f = fonts_.measuring(false);
    // Puts runs of different sizes on one baseline: with a ratio of 0.9, a piece of size 20 in a
    // line of size 40 starts 18 lower, and both baselines lie 36 below the line's top.
    float ascent = f->Ascent / f->FontSize;
    // Negative when the block is still too tall; Middle then lets it stick out equally above and
    // below.
    const float room = box.h - block.height * scale;
    float top = box.y + (place == TextPlace::Top      ? 0
                         : place == TextPlace::Bottom ? room
                                                      : room / 2);
    for (const auto& line : block.lines) {
        float room = box.w - line.width * scale;
        float left = box.x + (align == TextAlign::Left     ? 0
                              : align == TextAlign::Center ? room / 2
                                                           : room);
        for (const auto& p : line.pieces)
            piece(p, left + p.x * scale,
                  top + (line.top + (line.size - p.style.size) * ascent) * scale, scale);
    }
}

void Canvas2D::textFromTop(const std::vector<TextRun>& runs, const Rect& box,
                           TextAlign align) const {
    if (runs.empty() || box.w <= 0) return;
    TextBlock block = layoutText(
        runs, box.w, [this](std::string_view t, const RunStyle& s) { return textWidth(t, s); },
        1.15f, {box.h, true});
    ImFont* f = fonts_.measuring(false);
    float ascent = f->Ascent / f->FontSize;
    for (const auto& line : block.lines) {
        float room = box.w - line.width;
        float left = box.x + (align == TextAlign::Left     ? 0
                              : align == TextAlign::Center ? room / 2
                                                           : room);
        for (const auto& p : line.pieces)
            piece(p, left + p.x, box.y + line.top + (line.size - p.style.size) * ascent, 1);
    }
}

float Canvas2D::textLine(std::string_view text, const RunStyle& style, float left,
                         float middleY) const {
    // The text is neither wrapped nor cut, so a caller with limited room has to clip it or compare
    // the returned width.
    TextPiece p{std::string(text), style, 0, textWidth(text, style)};
    piece(p, left, middleY - style.size / 2, 1);
    return p.width;
}

}  // namespace zuvo
