#pragma once
// Breaks styled text into lines that fit a width: at spaces, and always at '\n'. A word wider
// than the line gets a line of its own (the caller shrinks the text when that happens), or,
// when asked, is broken between characters. Lines beyond a height are left out.
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/paint/RichText.h"

namespace zuvo {

struct TextPiece {
    std::string text;
    RunStyle style;
    float x = 0;  // from the start of the line
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float top = 0;    // from the top of the block
    float size = 0;   // the largest text size on the line
    float width = 0;  // without the spaces at its end
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;  // of the widest line
    float height = 0;
    bool cut = false;  // lines were left out (with breakWords, the last one kept ends in "…")
};

struct LayoutLimits {
    // No line is laid out below this height (the first line always is): the work stays in
    // proportion to what shows, however long the text.
    float maxHeight = std::numeric_limits<float>::infinity();
    // Words wider than the line break between characters, and a cut block ends in "…": the
    // last resort for text that does not fit even when made smaller.
    bool breakWords = false;
};

// Width of a text in a style, in the units of the style's size.
using MeasureText = std::function<float(std::string_view text, const RunStyle& style)>;

TextBlock layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                     float lineSpacing = 1.15f, const LayoutLimits& limits = {});

// Text that must stay inside a box: wrapped at its width and made smaller until it fits, but
// never below half its size (smaller is no longer read); what still does not fit at half is
// broken inside words and cut with "…". The block is in the runs' own sizes; drawn at `scale`
// times them, it fits.
struct FittedText {
    TextBlock block;
    float scale = 1;
};
FittedText fitText(const std::vector<TextRun>& runs, float width, float height,
                   const MeasureText& measure);
// Text that must stay on one line of its box (a row's title, whose detail shows it whole): made
// a little smaller when it is a little too long, and otherwise cut with "…" at a size that
// still reads, never wrapped.
FittedText fitLine(const std::vector<TextRun>& runs, float width, const MeasureText& measure);

}  // namespace zuvo
