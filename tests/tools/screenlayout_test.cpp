// The screen files' layout: what goes on one line, what is broken, and that laying a file out
// changes nothing but its whitespace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScreenLayout.h"

namespace zuvo {
namespace {

using Json = nlohmann::ordered_json;

TEST(ScreenLayout, FitsWhatFitsOnOneLineAndBreaksTheRest) {
    const struct {
        const char* name;
        const char* in;
        const char* out;
    } cases[] = {
        {"short object", R"({"a":1,"b":[1,2.5,-3]})", "{\"a\": 1, \"b\": [1, 2.5, -3]}\n"},
        {"empty containers", R"({"a":{},"b":[]})", "{\"a\": {}, \"b\": []}\n"},
        {"text kept as written", R"({"t":"ağaç \"x\""})", "{\"t\": \"ağaç \\\"x\\\"\"}\n"},
        {"keys keep their order", R"({"z":1,"a":2})", "{\"z\": 1, \"a\": 2}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Plain nlohmann::json would sort its keys; parsing as ordered_json is what lets the row
        // with z before a hold.
        EXPECT_EQ(layOutScreenFile(Json::parse(c.in)), c.out);
    }
}

// {"k": "..."} is 9 columns and its text.
TEST(ScreenLayout, ALineOfTheFullWidthStaysOneAndALongerOneBreaks) {
    // With the width at 100, fits has 91 letters and makes a line of exactly 100 columns; over has
    // 92 and would make 101.
    const std::string fits(kScreenLayoutWidth - 9, 'a'), over(kScreenLayoutWidth - 8, 'a');
    EXPECT_EQ(layOutScreenFile(Json{{"k", fits}}), "{\"k\": \"" + fits + "\"}\n");
    // Breaking the object is all that can be done: a string is never split, so the member's own
    // line still runs to 101 columns.
    EXPECT_EQ(layOutScreenFile(Json{{"k", over}}), "{\n  \"k\": \"" + over + "\"\n}\n");
}

TEST(ScreenLayout, ABrokenObjectGivesEachMemberALineAndFitsTheInnerOnes) {
    Json doc = Json::parse(R"({"objects":[{"name":"Canvas","rect":{"fill":true},"children":[
        {"name":"OK","widget":{"type":"button","onClick":[{"show":"Canvas/Games"}]}}]}]})");
    // The children list breaks because 18 columns of indent and key plus 85 of flat text make 103.
    // Its one element then starts after 8 columns and takes 83, 91 in total, so everything nested
    // in it stays on one line.
    EXPECT_EQ(layOutScreenFile(doc),
              "{\n"
              "  \"objects\": [\n"
              "    {\n"
              "      \"name\": \"Canvas\",\n"
              "      \"rect\": {\"fill\": true},\n"
              "      \"children\": [\n"
              "        {\"name\": \"OK\", \"widget\": {\"type\": \"button\", "
              "\"onClick\": [{\"show\": \"Canvas/Games\"}]}}\n"
              "      ]\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

// Every screen file of the tree reads back as the same document, and a laid-out file stays as
// it is.
TEST(ScreenLayout, ChangesOnlyTheWhitespaceOfTheScreenFiles) {
    const std::filesystem::path scenes = std::filesystem::path(ZUVO_SOURCE_DIR) / "scenes";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Json before = Json::parse(text.str());
        const std::string laidOut = layOutScreenFile(before);
        // ordered_json compares members in order, so a key that moved fails here just as a changed
        // value does.
        EXPECT_EQ(Json::parse(laidOut), before);
        // A second pass must give the same bytes, or --check would reject a file that the tool had
        // just written.
        EXPECT_EQ(layOutScreenFile(Json::parse(laidOut)), laidOut);
        ++files;
    }
    // Without this, a folder holding no .json file would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zuvo
