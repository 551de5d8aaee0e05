// Rich text and line breaking: what decides which words a label shows on which line, in which
// colour and size. Widths come from a fake font (every character half its size wide).
#include <gtest/gtest.h>

#include "desktop/paint/CanvasView.h"
#include "desktop/paint/RichText.h"
#include "desktop/paint/TextLayout.h"
#include "platform/core/Utf8.h"

namespace zuvo {
namespace {

const RunStyle kBase{Color{1, 1, 1, 1}, 20, false, false};

std::string joined(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) s += "[" + r.text + "]";
    return s;
}

TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
    struct Case {
        const char* text;
        bool rich;
        const char* runs;
    };
    const Case cases[] = {
        {"<b>Zuvo</b> says", false, "[<b>Zuvo</b> says]"},
        {"<b>Zuvo</b> says", true, "[Zuvo][ says]"},
        {"a <color=#ff0000>red <size=40>big</size> still</color> end", true,
         "[a ][red ][big][ still][ end]"},
        {"<u>not a tag</u>", true, "[<u>not a tag</u>]"},
        {"<color=red>named</color>", true, "[<color=red>named</color>]"},  // colours are #rrggbb
        {"stray </b> close", true, "[stray </b> close]"},
        {"open <b>to the end", true, "[open ][to the end]"},
        {"a < b <b>c</b>", true, "[a < b ][c]"},
        {"no end <b", true, "[no end <b]"},
        {"<size=0>zero</size>", true, "[<size=0>zero</size>]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(parseRichText(c.text, kBase, c.rich)), c.runs) << c.text;
}

TEST(RichText, StylesNestAndACloseRestoresTheOuterOne) {
    auto runs = parseRichText("<b>b <i>bi <color=#00ff00>g</color></i></b> plain <size=30>s</size>",
                              kBase, true);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_TRUE(runs[0].style.bold && !runs[0].style.italic);
    EXPECT_TRUE(runs[1].style.bold && runs[1].style.italic);
    EXPECT_EQ(runs[2].style.color, Color::rgb8(0, 255, 0));
    EXPECT_TRUE(runs[2].style.bold && runs[2].style.italic);
    EXPECT_EQ(runs[3].style, kBase);
    EXPECT_EQ(runs[4].text, "s");
    EXPECT_EQ(runs[4].style.size, 30);
}

// Every character (code point) is half its size wide.
float fakeWidth(std::string_view text, const RunStyle& s) {
    return static_cast<float>(utf8::length(text)) * s.size / 2;
}

std::vector<std::string> lines(const TextBlock& b) {
    std::vector<std::string> out;
    for (const auto& l : b.lines) {
        std::string s;
        for (const auto& p : l.pieces) s += p.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, BreaksAtSpacesAndNewLines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Characters are 10 units wide.
    const Case cases[] = {
        {"one two three", 1000, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 69, {"one", "two", "three"}},
        {"Dileğin gerçekleşsin",
         100,
         {"Dileğin", "gerçekleşsin"}},  // a word wider than the line keeps its line
        {"first\nsecond line", 1000, {"first", "second line"}},
        {"ends with a break\n", 1000, {"ends with a break", ""}},
        {"  indented", 1000, {"  indented"}},
    };
    for (const auto& c : cases) {
        auto block = layoutText(parseRichText(c.text, kBase, false), c.width, fakeWidth);
        EXPECT_EQ(lines(block), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, WidthsLeaveOutTrailingSpacesAndLinesStackBySize) {
    auto runs = parseRichText("aa  <size=40>bb</size> cc  ", kBase, true);
    auto block = layoutText(runs, 75, fakeWidth, 1.25f);
    // "aa  bb" would be 80 wide; spaces at a break or at the end take no room.
    ASSERT_EQ(lines(block), (std::vector<std::string>{"aa", "bb cc"}));
    EXPECT_EQ(block.lines[0].width, 20);
    EXPECT_EQ(block.lines[0].size, 20);
    EXPECT_EQ(block.lines[1].size, 40);
    EXPECT_EQ(block.lines[1].top, 20 * 1.25f);
    EXPECT_EQ(block.lines[1].width, 40 + 10 + 20);  // "bb" at 40, " cc" at 20
    EXPECT_EQ(block.height, 20 * 1.25f + 40);
    EXPECT_EQ(block.width, 70);
    // The line's pieces keep their styles and sit one after another.
    ASSERT_EQ(block.lines[1].pieces.size(), 2u);
    EXPECT_EQ(block.lines[1].pieces[1].x, 40);
}

TEST(TextLayout, TextThatDoesNotFitIsBrokenInsideWordsAndCutWithAnEllipsis) {
    struct Case {
        const char* text;
        float width, maxHeight;
        bool breakWords;
        std::vector<std::string> lines;
        bool cut;
    };
    // Characters are 10 units wide, lines 20 high and 23 apart: two lines take 43.
    const float two = 45, all = 1e9f;
    const Case cases[] = {
        {"abcdefghij", 35, all, true, {"abc", "def", "ghi", "j"}, false},
        {"ab abcdefgh", 35, all, true, {"ab", "abc", "def", "gh"}, false},
        {"ğüşıöçĞÜŞ", 35, all, true, {"ğüş", "ıöç", "ĞÜŞ"}, false},  // whole letters
        {"abcdefghij", 35, all, false, {"abcdefghij"}, false},       // kept whole to be shrunk
        {"one two six ten", 35, two, false, {"one", "two"}, true},
        {"one two six ten", 35, two, true, {"one", "tw…"}, true},
        {"on tw six", 45, two, true, {"on", "tw…"}, true},  // no space before the ellipsis
        {"abcdefghij", 35, two, true, {"abc", "de…"}, true},
        {"one two", 35, 10, true, {"on…"}, true},  // the first line always shows
    };
    for (const auto& c : cases) {
        LayoutLimits limits{c.maxHeight, c.breakWords};
        auto block =
            layoutText(parseRichText(c.text, kBase, false), c.width, fakeWidth, 1.15f, limits);
        EXPECT_EQ(lines(block), c.lines) << c.text << " in " << c.width << " x " << c.maxHeight;
        EXPECT_EQ(block.cut, c.cut) << c.text;
        if (c.breakWords) {
            EXPECT_LE(block.width, c.width) << c.text;
        }
    }
}

// The wish and the obstacle people type, in the boxes labels give them: whatever the text, what
// is drawn stays inside the box and no smaller than half its size.
TEST(TextLayout, FittedTextStaysInsideItsBoxAtHalfItsSizeOrMore) {
    struct Case {
        const char* text;
        float width, height;
        float scale;  // 0: only the bounds are checked
        bool cut;
    };
    // Characters are 10 units wide at full size, lines 20 high.
    const Case cases[] = {
        {"korku", 200, 30, 1, false},
        {"Korkularım ve çekingenliğim", 300, 30, 0, false},                // one line, smaller
        {"Çok güzel ve büyük bir iş bulmak İzmir'de", 200, 80, 0, false},  // wrapped, smaller
        {"Çok güzel ve büyük bir iş bulmak İzmir'de", 100, 24, 0.5f, true},
        {"Korkularımveçekingenliğim", 60, 200, 0.5f, false},  // a long word broken
    };
    for (const auto& c : cases) {
        FittedText f = fitText(parseRichText(c.text, kBase, false), c.width, c.height, fakeWidth);
        SCOPED_TRACE(c.text);
        EXPECT_GE(f.scale, 0.5f);
        if (c.scale > 0) {
            EXPECT_FLOAT_EQ(f.scale, c.scale);
        }
        EXPECT_LE(f.block.width * f.scale, c.width + 0.5f);
        EXPECT_LE(f.block.height * f.scale, c.height + 0.5f);
        for (const auto& line : f.block.lines) EXPECT_LE(line.width * f.scale, c.width + 0.5f);
        EXPECT_EQ(f.block.cut, c.cut);
        if (c.cut) {
            EXPECT_TRUE(lines(f.block).back().ends_with("…"));
        }
    }
}

// A row's title: one line whatever its length, a little smaller at most, cut with "…".
TEST(TextLayout, AOneLineTextIsCutAtAReadableSizeInsteadOfWrapped) {
    struct Case {
        const char* text;
        float width;
        float scale;
        std::string line;
    };
    // Characters are 10 units wide at full size.
    const Case cases[] = {
        {"Yıldızlarda yazılı", 300, 1, "Yıldızlarda yazılı"},
        {"Yıldızlarda yazılı", 170, 0, "Yıldızlarda yazılı"},  // a little smaller, whole
        {"Selin, your house by the sea wish is written", 200, 0.8f, "Selin, your house by the…"},
        {"Evdenizkenarındabahçelibirev", 120, 0.8f, "Evdenizkenarın…"},
        {"first\nsecond", 300, 0.8f, "first…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FittedText f = fitLine(parseRichText(c.text, kBase, false), c.width, fakeWidth);
        ASSERT_EQ(f.block.lines.size(), 1u);
        EXPECT_EQ(lines(f.block).front(), c.line);
        EXPECT_GE(f.scale, 0.8f);
        if (c.scale > 0) {
            EXPECT_FLOAT_EQ(f.scale, c.scale);
        }
        EXPECT_LE(f.block.width * f.scale, c.width + 0.5f);
    }
}

TEST(CanvasView, TheCanvasFitsWholeAndCentredInAnyWindow) {
    struct Case {
        float w, h, scale, x, y;
    };
    const Case cases[] = {
        {450, 800, 0.625f, 0, 0},          // the default, phone-shaped
        {900, 1600, 1.25f, 0, 0},          // twice that
        {800, 600, 0.46875f, 231.25f, 0},  // landscape: bars left and right
        {450, 1000, 0.625f, 0, 100},       // taller: bars above and below
    };
    for (const auto& c : cases) {
        CanvasView v = CanvasView::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v.offset.x, c.x);
        EXPECT_FLOAT_EQ(v.offset.y, c.y);
        Rect a = v.area();
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, c.w + 1e-3f);
        EXPECT_LE(a.y + a.h, c.h + 1e-3f);
        Vec2 back = v.toCanvas(v.toWindow(Vec2{123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
}

}  // namespace
}  // namespace zuvo
