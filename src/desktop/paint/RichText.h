#pragma once
// Rich text of labels: <b>, <i>, <color=#rrggbb(aa)> and <size=N> (canvas units), nested and
// closed by </b>, </i>, </color>, </size>. A tag that is not one of these, or a closing tag
// that closes nothing open, stays in the text as typed, the way a user would see it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace zuvo {

struct RunStyle {
    Color color;
    float size = 32;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const RunStyle&, const RunStyle&) = default;
};

// A stretch of text in one style.
struct TextRun {
    std::string text;
    RunStyle style;
};

// Splits a text into runs; `rich` false gives one run of the whole text in the base style.
std::vector<TextRun> parseRichText(std::string_view text, const RunStyle& base, bool rich);

}  // namespace zuvo
