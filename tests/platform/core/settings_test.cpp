/*
 * Checks how settings files are laid over built-in defaults, and what the log says about whatever
 * is refused. The constructor's JSON sets the known keys and their types; each overlay call then
 * either changes values key by key or is dropped whole, leaving the earlier values in place. Most
 * checks read the last line of the shared log, so they must follow directly after the overlay they
 * are about.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace zuvo {
namespace {

TEST(Settings, TheUserFileOverridesDefaultsOfTheSameType) {
    Settings s(R"({"pages.site": "https://example.com", "window.width": 450})");
    // One wrong type costs only its own key: the width stays 450 while the site changes. The
    // unknown key "extra" is still stored. The parsed object is walked in alphabetical order, so
    // the line about window.width comes last.
    s.overlay(R"({"pages.site": "https://example.org", "window.width": "wide", "extra": true})",
              "user.json");
    EXPECT_EQ(s.text("pages.site"), "https://example.org");
    EXPECT_EQ(s.number("window.width"), 450);
    EXPECT_EQ(log().lines().back().text, "setting ignored (wrong type): window.width in user.json");
    EXPECT_TRUE(s.flag("extra"));
    s.overlay("not json", "broken.json");
    EXPECT_EQ(log().lines().back().text,
              "settings file ignored (not valid JSON: parse error at line 1, column 2: syntax "
              "error while parsing value - invalid literal; last read: 'no'): broken.json");
    s.overlay("[1, 2]", "list.json");
    EXPECT_EQ(log().lines().back().text, "settings file ignored (not a JSON object): list.json");
    EXPECT_EQ(s.text("pages.site"), "https://example.org");
}

TEST(Settings, ATruncatedFileSaysWhereItEnds) {
    Settings s(R"({"window.width": 450})");
    s.overlay("{\"window.width\": 500,\n", "cut.json");
    EXPECT_EQ(log().lines().back().text,
              "settings file ignored (not valid JSON: parse error at line 2, column 1: syntax "
              "error while parsing object key - unexpected end of input; expected string "
              "literal): cut.json");
    EXPECT_EQ(s.number("window.width"), 450);
}

// The first two keys are close to a known one, by two swapped letters and by two capitals, and get
// a hint. "colour" is near none of them, so its line ends without a suggestion.
TEST(Settings, AnUnknownKeyIsNamedWithTheNearestKnownOne) {
    Settings s(R"({"window.width": 450, "window.height": 800, "pages.site": ""})");
    struct Case {
        const char* key;
        const char* line;
    } cases[] = {
        {"window.widht", "setting unknown: window.widht in user.json (did you mean window.width?)"},
        {"Window.Height",
         "setting unknown: Window.Height in user.json (did you mean window.height?)"},
        {"colour", "setting unknown: colour in user.json"},
    };
    for (const auto& c : cases) {
        s.overlay(std::string("{\"") + c.key + "\": 1}", "user.json");
        EXPECT_EQ(log().lines().back().text, c.line);
    }
    // The defaults themselves bring every key in without a word.
    std::size_t before = log().lines().size();
    s.overlay(R"({"brand.new": 1})", "defaults", true);
    EXPECT_EQ(log().lines().size(), before);
}

// Values the parser cannot hold, or that would take it too deep or too long, cost their key or
// the file, with a line in the log, and never the start.
TEST(Settings, ANumberTooLargeToHoldIsAKeyOfTheWrongType) {
    Settings s(R"({"web.timeoutSeconds": 10, "window.width": 450, "pages.site": ""})");
    // Both numbers lie beyond the range of a double, which ends near 1.8e308. They cost only their
    // own keys, so the width between them still becomes 500.
    s.overlay(R"({"web.timeoutSeconds": 1e400, "window.width": 500, "pages.site": -2E+999})",
              "user.json");
    EXPECT_EQ(s.number("web.timeoutSeconds"), 10);
    EXPECT_EQ(s.number("window.width"), 500);
    EXPECT_EQ(s.text("pages.site"), "");
    const auto& lines = log().lines();
    ASSERT_GE(lines.size(), 2u);
    // The lines follow the alphabetical order of the keys, not their order in the file: pages.site
    // is reported before web.timeoutSeconds.
    EXPECT_EQ(lines[lines.size() - 2].text,
              "setting ignored (wrong type: a number too large to hold): pages.site in user.json");
    EXPECT_EQ(lines.back().text,
              "setting ignored (wrong type: a number too large to hold): web.timeoutSeconds in "
              "user.json");
    // A text that only looks like such a number is a text.
    s.overlay(R"({"pages.site": "1e400"})", "user.json");
    EXPECT_EQ(s.text("pages.site"), "1e400");
}

TEST(Settings, NestingPastASaneDepthIsRefusedWithItsPlace) {
    Settings s(R"({"window.width": 450})");
    // The column in the expected message can be worked out: 30 characters come before the first
    // bracket, so column 94 holds the 64th. The enclosing object is level 1, which makes that
    // bracket level 65, the first one past the limit of 64.
    const std::size_t depth = 100000;
    s.overlay("{\"window.width\": 500, \"deep\": " + std::string(depth, '[') +
                  std::string(depth, ']') + "}",
              "deep.json");
    EXPECT_EQ(log().lines().back().text,
              "settings file ignored (not valid JSON: parse error at line 1, column 94: nesting "
              "deeper than 64 levels): deep.json");
    EXPECT_EQ(s.number("window.width"), 450);
    // Brackets inside a text are only text.
    s.overlay("{\"window.width\": 500, \"deep\": \"" + std::string(depth, '{') + "\"}",
              "text.json");
    EXPECT_EQ(s.number("window.width"), 500);
}

TEST(Settings, ManyUnknownKeysAreNamedOnlyAFewAtATime) {
    Settings s(R"({"window.width": 450, "window.height": 800})");
    std::string file = "{";
    for (int i = 0; i < 16000; ++i) file += "\"window.widt" + std::to_string(i) + "\": 1,";
    file += "\"window.height\": 900}";
    // Adding the dropped count to the kept lines gives the number ever written, which still grows
    // when the log lets old lines go.
    const std::size_t before = log().lines().size() + log().dropped();
    s.overlay(file, "many.json");
    const std::size_t written = log().lines().size() + log().dropped() - before;
    // The extra line is the summary. Of 16000 unknown keys 15990 are only counted there, so ten
    // are named and eleven lines written.
    EXPECT_EQ(written, Settings::kNamedUnknownKeys + 1);
    EXPECT_EQ(log().lines().back().text, "setting unknown: 15990 more keys in many.json");
    EXPECT_EQ(s.number("window.height"), 900);
    // The hints look only at the keys the app knows, not at unknown ones read before.
    s.overlay(R"({"window.widt1x": 1})", "user.json");
    EXPECT_EQ(log().lines().back().text,
              "setting unknown: window.widt1x in user.json (did you mean window.width?)");
}

TEST(Settings, AFileLargerThanAnySettingsFileIsIgnored) {
    Settings s(R"({"window.width": 450})");
    // The padding alone is as long as the limit, so the whole text is just over it. It is valid
    // JSON, so only its size can be the reason for refusal.
    std::string file =
        "{\"window.width\": 500, \"pad\": \"" + std::string(Settings::kMaxFileBytes, ' ') + "\"}";
    s.overlay(file, "big.json");
    EXPECT_EQ(log().lines().back().text,
              "settings file ignored (larger than 1048576 bytes): big.json");
    EXPECT_EQ(s.number("window.width"), 450);
}

// The keys that the README's settings table names in its first column.
std::set<std::string> readmeSettingKeys() {
    std::ifstream in(std::string(ZUVO_SOURCE_DIR) + "/README.md");
    std::set<std::string> keys;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Each second-level heading switches the section on or off; deeper headings such as "### "
        // do not match and leave it as it is.
        if (line.starts_with("## ")) inSection = line == "## Settings";
        if (!inSection || !line.starts_with("| `")) continue;
        // Takes the text between the first two bars: "| `a.b` | text |" gives " `a.b` ".
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        // One cell may name several keys, each between its own pair of backticks; the search goes
        // on after each closing one and relies on their being paired.
        for (std::size_t open = first.find('`'); open != std::string::npos;) {
            const std::size_t close = first.find('`', open + 1);
            keys.insert(first.substr(open + 1, close - open - 1));
            open = first.find('`', close + 1);
        }
    }
    return keys;
}

// Every key of the built-in defaults (the keys the app knows) has its row, and no row names a
// key the app does not know.
TEST(Settings, TheReadmeTableNamesEveryBuiltInKey) {
    std::ifstream in(std::string(ZUVO_SOURCE_DIR) + "/config/settings.json");
    // Stops here if the file did not open, since parsing an unreadable stream would throw instead
    // of giving a plain failure.
    ASSERT_TRUE(in);
    std::set<std::string> builtIn;
    const nlohmann::json defaults = nlohmann::json::parse(in);
    for (const auto& item : defaults.items()) builtIn.insert(item.key());
    const std::set<std::string> documented = readmeSettingKeys();
    // The sets are compared in both directions, so each missing or surplus key is reported by
    // name.
    for (const auto& key : builtIn) EXPECT_TRUE(documented.contains(key)) << key;
    for (const auto& key : documented) EXPECT_TRUE(builtIn.contains(key)) << key;
}

}  // namespace
}  // namespace zuvo
