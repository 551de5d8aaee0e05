/*
 * Breaks styled text into lines that fit a width, and shrinks text until it fits a box or a single
 * line. The runs are first split into words with the spaces after them; a line builder then
 * collects pieces and adds each finished line to the block. A line that goes below the allowed
 * height is taken back and the block is marked as cut. The fitting functions repeat the layout at
 * ever smaller scales, and only at the smallest one allow words to be broken and an ellipsis to
 * end the text.
 */
#include "desktop/paint/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace zuvo {

namespace {

struct Fragment {
    std::string text;
    RunStyle style;
};

// A word, the spaces after it, and whether a line break follows.
struct Word {
    std::vector<Fragment> body;
    std::vector<Fragment> spaces;
    bool breakAfter = false;
    RunStyle style;  // for the height of a line that holds nothing else
};

void add(std::vector<Fragment>& to, char c, const RunStyle& style) {
    if (to.empty() || !(to.back().style == style)) to.push_back({{}, style});
    to.back().text += c;
}

// There is at least one word, even for no runs. "ab  cd\n" gives "ab" with two spaces, "cd" with a
// break, and an empty word that becomes an empty last line. Going byte by byte is fine for UTF-8,
// where no byte of a longer character equals a space or a line break.
std::vector<Word> words(const std::vector<TextRun>& runs) {
    std::vector<Word> out(1);
    if (!runs.empty()) out.back().style = runs.front().style;
    for (const auto& run : runs) {
        for (char c : run.text) {
            // This reference may dangle once a word is pushed, which is why the branches below go
            // through out.back() afterwards.
            Word& w = out.back();
            if (c == '\n') {
                w.breakAfter = true;
                out.push_back({});
                out.back().style = run.style;
            } else if (c == ' ') {
                add(w.spaces, c, run.style);
            } else if (!w.spaces.empty()) {
                out.push_back({});
                out.back().style = run.style;
                add(out.back().body, c, run.style);
            } else {
                // A word made by a line break carries the break's style until its first letter
                // arrives.
                if (w.body.empty()) w.style = run.style;
                add(w.body, c, run.style);
            }
        }
    }
    return out;
}

class LineBuilder {
  public:
    LineBuilder(const MeasureText& measure, float spacing) : measure_(measure), spacing_(spacing) {}

    [[nodiscard]] bool empty() const { return line_.pieces.empty(); }
    [[nodiscard]] float width() const { return x_; }

    float widthOf(const std::vector<Fragment>& fragments) const {
        float w = 0;
        for (const auto& f : fragments) w += measure_(f.text, f.style);
        return w;
    }

    void append(const std::vector<Fragment>& fragments, bool isSpace) {
        for (const auto& f : fragments) append(f.text, f.style, measure_(f.text, f.style), isSpace);
    }

    void append(std::string_view text, const RunStyle& style, float width, bool isSpace) {
        auto& pieces = line_.pieces;
        if (!pieces.empty() && pieces.back().style == style) {
            pieces.back().text += text;
            pieces.back().width += width;
        } else {
            // A new piece starts at the current end of the line; a piece of the same style grows
            // instead, its width being the sum of the parts measured.
            pieces.push_back({std::string(text), style, x_, width});
        }
        x_ += width;
        line_.size = std::max(line_.size, style.size);
        // The line's width ends at its last visible text while `x_` also counts spaces: "ab" of 20
        // and a space of 5 give a width of 20 and an `x_` of 25. Trailing spaces thus do not shift
        // aligned text.
        if (!isSpace) line_.width = x_;
    }

    void finish(TextBlock& block, const RunStyle& emptyStyle) {
        if (line_.size == 0) line_.size = emptyStyle.size;
        // Spacing applies to the line above, and the last line adds only its own size. Two lines
        // of 32 at 1.15 put the second at 36.8 and make the block 68.8 high.
        line_.top =
            block.lines.empty() ? 0 : block.lines.back().top + block.lines.back().size * spacing_;
        block.width = std::max(block.width, line_.width);
        block.height = line_.top + line_.size;
        block.lines.push_back(std::move(line_));
        line_ = {};
        x_ = 0;
    }

  private:
    const MeasureText& measure_;
    float spacing_;
    TextLine line_;
    float x_ = 0;
};

// The last line ends in an ellipsis where the text went on: characters come off its end
// until the ellipsis fits.
void ellipsise(TextBlock& block, float maxWidth, const MeasureText& measure) {
    TextLine& last = block.lines.back();
    // Taken before anything is removed, so the dots keep this style even if its piece disappears.
    const RunStyle style = last.pieces.empty() ? RunStyle{} : last.pieces.back().style;
    const std::string dots = "\u2026";
    const float dotsWidth = measure(dots, style);
    auto end = [&] {
        auto& pieces = last.pieces;
        return pieces.empty() ? 0.0f : pieces.back().x + pieces.back().width;
    };
    // Spaces before the dots go too. With a limit of 100, dots of 10 and ten letters of 10 each,
    // one letter comes off: 90 + 10 fits. If nothing is left, the dots stand alone, whatever their
    // width.
    while (!last.pieces.empty() &&
           (end() + dotsWidth > maxWidth || last.pieces.back().text.ends_with(' '))) {
        TextPiece& p = last.pieces.back();
        utf8::popBack(p.text);
        if (p.text.empty())
            last.pieces.pop_back();
        else
            p.width = measure(p.text, p.style);
    }
    last.pieces.push_back({dots, style, end(), dotsWidth});
    last.width = end();
    block.width = 0;
    for (const auto& line : block.lines) block.width = std::max(block.width, line.width);
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so "é" (C3 A9) counts 2. Measuring it a
// byte at a time would split it.
std::size_t characterSize(std::string_view text, std::size_t at) {
    std::size_t n = 1;
    while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

TextBlock layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                     float lineSpacing, const LayoutLimits& limits) {
    TextBlock block;
    LineBuilder line(measure, lineSpacing);
    const std::vector<Fragment>* pendingSpaces = nullptr;
    RunStyle lastStyle = runs.empty() ? RunStyle{} : runs.front().style;
    // False once the finished line went below the height allowed: it is taken back, and the
    // block is complete.
    auto finish = [&](const RunStyle& emptyStyle) {
        line.finish(block, emptyStyle);
        // The first line stays however low the limit is, so the block is never empty and the
        // lines.back() calls below are valid.
        if (block.lines.size() == 1 || block.height <= limits.maxHeight) return true;
        block.lines.pop_back();
        block.height = block.lines.back().top + block.lines.back().size;
        block.cut = true;
        if (limits.breakWords) ellipsise(block, maxWidth, measure);
        return false;
    };
    // A word wider than the line, a character at a time.
    auto appendBroken = [&](const std::vector<Fragment>& body) {
        for (const auto& f : body)
            for (std::size_t at = 0; at < f.text.size();) {
                std::string_view one(f.text.data() + at, characterSize(f.text, at));
                float w = measure(one, f.style);
                // An empty line takes its character even when that is too wide; otherwise the loop
                // would never move on.
                if (!line.empty() && line.width() + w > maxWidth && !finish(f.style)) return false;
                line.append(one, f.style, w, false);
                at += one.size();
            }
        return true;
    };
    auto all = words(runs);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Word& w = all[i];
        float spaceWidth = pendingSpaces ? line.widthOf(*pendingSpaces) : 0;
        float bodyWidth = line.widthOf(w.body);
        // A word alone on its line is not wrapped, as a new line would give it no more room. The
        // spaces before a word that wraps are dropped.
        if (!line.empty() && !w.body.empty() && line.width() + spaceWidth + bodyWidth > maxWidth) {
            if (!finish(lastStyle)) return block;
            pendingSpaces = nullptr;
        }
        if (pendingSpaces && !line.empty()) line.append(*pendingSpaces, true);
        if (limits.breakWords && bodyWidth > maxWidth) {
            if (!appendBroken(w.body)) return block;
        } else {
            line.append(w.body, false);
        }
        // Held back until the next word is known to stay on this line. The pointer stays valid
        // because `all` no longer changes.
        pendingSpaces = &w.spaces;
        if (!w.body.empty()) lastStyle = w.body.back().style;
        // Spaces typed at the start of a line show, as they do while someone types them.
        if (line.empty() && !w.spaces.empty()) {
            line.append(w.spaces, true);
            pendingSpaces = nullptr;
        }
        // The last word closes its line without a break. With no runs at all this still gives one
        // empty line, 32 high, the default size.
        if (w.breakAfter || i + 1 == all.size()) {
            if (!finish(w.body.empty() ? w.style : lastStyle)) return block;
            pendingSpaces = nullptr;
        }
    }
    return block;
}

FittedText fitText(const std::vector<TextRun>& runs, float width, float height,
                   const MeasureText& measure) {
    constexpr float kSmallest = 0.5f;
    FittedText f;
    // Widths grow with the size, so a block made smaller breaks as the full one does in a wider
    // box. At the smallest size, what still does not fit is broken and cut.
    for (;;) {
        // The box is enlarged instead of the text: at scale 0.5, a box of 300 by 100 is laid out
        // as 600 by 200. The spare 0.5 absorbs rounding.
        LayoutLimits limits{height / f.scale + 0.5f, f.scale <= kSmallest};
        f.block = layoutText(runs, width / f.scale, measure, 1.15f, limits);
        // The width is tested as well, because an unbroken word may stick out of the box without
        // the block being cut.
        bool fits = !f.block.cut && f.block.height * f.scale <= height + 0.5f &&
                    f.block.width * f.scale <= width + 0.5f;
        if (fits || f.scale <= kSmallest) return f;
        // The step is held at the limit, so the loop ends exactly there: 0.54 * 0.92 = 0.4968
        // becomes 0.5, and the next pass returns whether it fits or not.
        f.scale = std::max(kSmallest, f.scale * 0.92f);
    }
}

FittedText fitLine(const std::vector<TextRun>& runs, float width, const MeasureText& measure) {
    constexpr float kSmallest = 0.8f;
    FittedText f;
    for (;;) {
        // No height below the first line: whatever would wrap is cut.
        LayoutLimits limits{0, f.scale <= kSmallest};
        f.block = layoutText(runs, width / f.scale, measure, 1.15f, limits);
        // A line break in the text also makes a second line, so such a text shrinks to 0.8 and
        // ends in an ellipsis.
        bool fits = !f.block.cut && f.block.width * f.scale <= width + 0.5f;
        if (fits || f.scale <= kSmallest) return f;
        f.scale = std::max(kSmallest, f.scale * 0.92f);
    }
}

}  // namespace zuvo
