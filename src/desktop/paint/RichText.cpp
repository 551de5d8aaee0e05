/*
 * Turns marked-up text into runs of one style each, in a single pass from left to right. The
 * scanner cuts the text at angle brackets and hands what lies between them to a parser, which
 * keeps the current style and a stack of open tags. Whatever the parser refuses is put back as
 * plain text in the style in force, so malformed markup never fails.
 */
#include "desktop/paint/RichText.h"

#include <cctype>
#include <optional>

#include "platform/core/StdCompat.h"

namespace zuvo {

namespace {

enum class Tag { Bold, Italic, Color, Size };

std::optional<Color> hexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    int ch[4] = {0, 0, 0, 255};
    // `i` steps over pairs of digits: three pairs for 7 characters, four for 9, and alpha stays
    // 255 when its pair is absent. "#ff8000" gives 255, 128, 0, 255. A pair like "1g" stops after
    // one digit and is refused.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        auto [p, ec] = std::from_chars(s.data() + 1 + i, s.data() + 3 + i, ch[i / 2], 16);
        if (ec != std::errc() || p != s.data() + 3 + i) return std::nullopt;
    }
    return Color::rgb8(ch[0], ch[1], ch[2], ch[3]);
}

std::optional<float> number(std::string_view s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole value must be used up and be above zero: "12px", "0" and "-3" are refused.
    if (ec != std::errc() || p != s.data() + s.size() || v <= 0) return std::nullopt;
    return v;
}

// An open tag with the style that was in force before it, which comes back when it closes.
struct Open {
    Tag tag;
    RunStyle before;
};

class Parser {
  public:
    Parser(const RunStyle& base) : style_(base) {}

    // Applies the tag between '<' and '>'; false when it is not a tag this text understands.
    bool apply(std::string_view body) {
        if (!body.empty() && body[0] == '/') return close(body.substr(1));
        auto eq = body.find('=');
        std::string_view name = body.substr(0, eq);
        std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
        // One pair of matching quotes is taken off; the length check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // Changes go to a copy, so a refusal further down leaves the current style and the stack
        // untouched.
        RunStyle next = style_;
        Tag tag;
        if (name == "b" && eq == std::string_view::npos) {
            tag = Tag::Bold;
            next.bold = true;
        } else if (name == "i" && eq == std::string_view::npos) {
            tag = Tag::Italic;
            next.italic = true;
        } else if (name == "color") {
            auto c = hexColor(value);
            if (!c) return false;
            tag = Tag::Color;
            next.color = *c;
        } else if (name == "size") {
            auto n = number(value);
            if (!n) return false;
            tag = Tag::Size;
            next.size = *n;
        } else {
            return false;
        }
        open_.push_back({tag, style_});
        style_ = next;
        return true;
    }

    [[nodiscard]] const RunStyle& style() const { return style_; }

  private:
    bool close(std::string_view name) {
        std::optional<Tag> tag;
        if (name == "b")
            tag = Tag::Bold;
        else if (name == "i")
            tag = Tag::Italic;
        else if (name == "color")
            tag = Tag::Color;
        else if (name == "size")
            tag = Tag::Size;
        if (!tag) return false;
        // The innermost open tag of that kind ends; tags opened inside it end with it.
        for (std::size_t i = open_.size(); i-- > 0;) {
            if (open_[i].tag != *tag) continue;
            // In "<b><i>x</b>y</i>", "</b>" restores the style from before "<b>" and drops the
            // italic entry with it, so y is plain. The later "</i>" then finds nothing open and is
            // shown as typed.
            style_ = open_[i].before;
            open_.resize(i);
            return true;
        }
        return false;
    }

    RunStyle style_;
    std::vector<Open> open_;
};

void append(std::vector<TextRun>& runs, std::string_view text, const RunStyle& style) {
    if (text.empty()) return;
    // Neighbours of equal style are joined, so a refused tag melts into the text around it. Empty
    // pieces were dropped above, so no run is ever empty, and an empty text gives no runs.
    if (!runs.empty() && runs.back().style == style)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), style});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, const RunStyle& base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        append(runs, text, base);
        return runs;
    }
    Parser parser(base);
    std::size_t i = 0;
    while (i < text.size()) {
        auto lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            append(runs, text.substr(i), parser.style());
            break;
        }
        append(runs, text.substr(i, lt - i), parser.style());
        auto gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            append(runs, text.substr(lt), parser.style());
            break;
        }
        // "a < b <b>c</b>": only the last '<' before the '>' can start the tag.
        if (auto inner = text.find('<', lt + 1); inner < gt) {
            append(runs, text.substr(lt, inner - lt), parser.style());
            i = inner;
            continue;
        }
        RunStyle before = parser.style();
        // A refused tag is shown with its brackets; an accepted one adds no text and only changes
        // the style of what follows.
        if (!parser.apply(text.substr(lt + 1, gt - lt - 1))) {
            append(runs, text.substr(lt, gt - lt + 1), before);
        }
        i = gt + 1;
    }
    return runs;
}

}  // namespace zuvo
