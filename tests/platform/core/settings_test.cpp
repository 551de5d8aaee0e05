/*
 * Lays settings files over built-in defaults and checks both the resulting values and the message
 * logged for whatever was refused. The messages are read as the last line of the process-wide log,
 * so each check has to follow its overlay directly. The last test compares the keys of the shipped
 * defaults with those in the README table, in both directions.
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
    // A wrong type costs only its own entry: the width stays 450 while the site from the same file
    // is taken. `extra` has no default to be compared with and keeps the type it came with.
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

TEST(Settings, AnUnknownKeyIsNamedWithTheNearestKnownOne) {
    Settings s(R"({"window.width": 450, "window.height": 800, "pages.site": ""})");
    // Two swapped letters and a difference in case both lead to a suggestion; `colour` is near no
    // known key, so its message ends without one.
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
    // The third argument marks the text as defaults, which keeps the unknown key from being
    // logged.
    s.overlay(R"({"brand.new": 1})", "defaults", true);
    EXPECT_EQ(log().lines().size(), before);
}

// The keys that the README's settings table names in its first column.
std::set<std::string> readmeSettingKeys() {
    std::ifstream in(std::string(ZUVO_SOURCE_DIR) + "/README.md");
    std::set<std::string> keys;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Any second-level heading opens or closes the section. A "### " heading does not match
        // the prefix, so it leaves the section open.
        if (line.starts_with("## ")) inSection = line == "## Settings";
        if (!inSection || !line.starts_with("| `")) continue;
        // Takes the text between the first and second bar, so code words in later columns are not
        // mistaken for keys. For "| `a` | x |" the second bar is at index 6, and five characters
        // from index 1 give " `a` ".
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        // Backticks are taken in pairs, and the search resumes after the closing one, so a cell
        // may name several keys.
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
    // Stops here if the file did not open, before the parser would throw on an empty stream.
    ASSERT_TRUE(in);
    std::set<std::string> builtIn;
    const nlohmann::json defaults = nlohmann::json::parse(in);
    for (const auto& item : defaults.items()) builtIn.insert(item.key());
    const std::set<std::string> documented = readmeSettingKeys();
    for (const auto& key : builtIn) EXPECT_TRUE(documented.contains(key)) << key;
    for (const auto& key : documented) EXPECT_TRUE(builtIn.contains(key)) << key;
}

}  // namespace
}  // namespace zuvo
