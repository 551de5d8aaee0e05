/*
 * Breaks styled text into lines no wider than a limit and gives each piece its place. The text is
 * first cut into words that keep their trailing spaces apart, then a line builder gathers words
 * until the next one would not fit. Spaces between words are held back until the word after them
 * is known to stay on the line, so a wrapped line neither ends nor starts with them.
 */
#include "desktop/TextLayout.h"

#include <algorithm>

namespace zuvo {

namespace {

struct Fragment {
    std::string text;
    RunStyle style;
};

// A word, the spaces after it, and whether a line break follows.
struct Word {
    // More than one fragment when the style changes inside the word; such a word still wraps as a
    // whole.
    std::vector<Fragment> body;
    std::vector<Fragment> spaces;
    bool breakAfter = false;
    RunStyle style;  // for the height of a line that holds nothing else
};

void add(std::vector<Fragment>& to, char c, const RunStyle& style) {
    if (to.empty() || !(to.back().style == style)) to.push_back({{}, style});
    to.back().text += c;
}

// "a  b\nc" gives "a" with two spaces, "b" with a break after it, and "c". There is at least one
// word even for no runs, so empty text still makes one line.
std::vector<Word> words(const std::vector<TextRun>& runs) {
    std::vector<Word> out(1);
    if (!runs.empty()) out.back().style = runs.front().style;
    for (const auto& run : runs) {
        for (char c : run.text) {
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
                // The style given at creation came from the run before the break; the first letter
                // replaces it.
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

    // Neighbouring fragments of one style join into one piece. Spaces move x_ on but leave the
    // line's width alone, so width ends at the last letter.
    void append(const std::vector<Fragment>& fragments, bool isSpace) {
        for (const auto& f : fragments) {
            float w = measure_(f.text, f.style);
            auto& pieces = line_.pieces;
            if (!pieces.empty() && pieces.back().style == f.style) {
                pieces.back().text += f.text;
                pieces.back().width += w;
            } else {
                pieces.push_back({f.text, f.style, x_, w});
            }
            x_ += w;
            line_.size = std::max(line_.size, f.style.size);
            if (!isSpace) line_.width = x_;
        }
    }

    // Each top lies one spaced line below the previous top: with size 20 and spacing 1.5 the tops
    // are 0 and 30, and the block is 50 high.
    void finish(TextBlock& block, const RunStyle& emptyStyle) {
        if (line_.size == 0) line_.size = emptyStyle.size;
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

}  // namespace

TextBlock layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                     float lineSpacing) {
    TextBlock block;
    LineBuilder line(measure, lineSpacing);
    // Points into `all`, which must stay unchanged while the loop runs.
    const std::vector<Fragment>* pendingSpaces = nullptr;
    RunStyle lastStyle = runs.empty() ? RunStyle{} : runs.front().style;
    auto all = words(runs);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Word& w = all[i];
        float spaceWidth = pendingSpaces ? line.widthOf(*pendingSpaces) : 0;
        // With a limit of 100, a line at 60 and a space of 10, a word of 30 stays and one of 40
        // wraps. A word wider than the limit goes unbroken on a line of its own, because an empty
        // line never wraps.
        if (!line.empty() && !w.body.empty() &&
            line.width() + spaceWidth + line.widthOf(w.body) > maxWidth) {
            line.finish(block, lastStyle);
            pendingSpaces = nullptr;
        }
        if (pendingSpaces && !line.empty()) line.append(*pendingSpaces, true);
        line.append(w.body, false);
        pendingSpaces = &w.spaces;
        if (!w.body.empty()) lastStyle = w.body.back().style;
        // Spaces typed at the start of a line show, as they do while someone types them.
        if (line.empty() && !w.spaces.empty()) {
            line.append(w.spaces, true);
            pendingSpaces = nullptr;
        }
        if (w.breakAfter || i + 1 == all.size()) {
            line.finish(block, w.body.empty() ? w.style : lastStyle);
            pendingSpaces = nullptr;
        }
    }
    return block;
}

}  // namespace zuvo
