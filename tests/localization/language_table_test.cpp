// Reading a language table: line ends, comments, the first "=", line breaks in values and a
// key that occurs twice.
#include <gtest/gtest.h>

#include "localization/LanguageTable.h"

namespace zuvo {
namespace {

// One table text and the entries it must give. The description also becomes the test's name, so
// two descriptions may not differ in punctuation or spaces alone.
struct TableCase {
    const char* what;
    std::string text;
    LanguageFields fields;
};

class ReadTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(ReadTable, GivesTheEntriesAsWritten) {
    LanguageFields fields;
    // An empty return value means the whole text was read without an error.
    EXPECT_EQ(readLanguageTable(GetParam().text, fields), "");
    EXPECT_EQ(fields, GetParam().fields);
}

// In these literals "\\n" is a backslash and an n inside the table, while "\n" is a real line end.
// So "a=one\\ntwo\\n" is a single line with one entry, whose value gets two line breaks; a
// backslash before another character, as in "c:\\dir", is kept.
INSTANTIATE_TEST_SUITE_P(
    LanguageTable, ReadTable,
    ::testing::Values(
        TableCase{"line break escape", "a=one\\ntwo\\n", {{"a", "one\ntwo\n"}}},
        TableCase{"a backslash alone stays", "a=c:\\dir\\", {{"a", "c:\\dir\\"}}},
        TableCase{"split at the first =", "sum=1+1=2", {{"sum", "1+1=2"}}},
        TableCase{"comments and lines without =", "# x=1\nplain line\n\nb=2", {{"b", "2"}}},
        TableCase{"a # later in the line is text", "c=#1\n #d=2", {{"c", "#1"}, {" #d", "2"}}},
        TableCase{"empty key", "=nothing", {{"", "nothing"}}},
        TableCase{"no trimming", " k = v \n", {{" k ", " v "}}},
        TableCase{"LF", "a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        TableCase{"CR LF", "a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
        TableCase{
            "a CR that ends no line stays", "a\r=1\rx\nb=2\r", {{"a\r", "1\rx"}, {"b", "2\r"}}},
        TableCase{"only the CR next to the LF goes", "a=1\r\r\n", {{"a", "1\r"}}},
        TableCase{"empty value", "a=\nb=", {{"a", ""}, {"b", ""}}},
        TableCase{"Turkish letters",
                  "ok=Tamam\ndilekne=Söyle bakalım, ",
                  {{"ok", "Tamam"}, {"dilekne", "Söyle bakalım, "}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "split at the first ="
        // becomes "split_at_the_first__". The cast matters because isalnum is undefined for a
        // negative char.
        std::string name;
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(LanguageTable, ASecondOccurrenceOfAKeyStopsTheReadingThere) {
    LanguageFields fields;
    std::string error = readLanguageTable("a=1\nb=2\na=3\nc=4\n", fields);
    EXPECT_NE(error.find("[a]"), std::string::npos) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_EQ(fields, (LanguageFields{{"a", "1"}, {"b", "2"}}));
}

TEST(LanguageTable, KeysThatDifferOnlyInSpacesAreDifferentKeys) {
    LanguageFields fields;
    EXPECT_EQ(readLanguageTable("ok=1\n ok=2", fields), "");
    EXPECT_EQ(fields.size(), 2u);
}

TEST(LanguageTable, NamesAndResources) {
    // The resource name is what the log lines show; the path is where the file lies below the app
    // folder.
    EXPECT_EQ(languageResourceName("en"), "Languages/en");
    EXPECT_EQ(languageResourcePath("tr"), "content/languages/tr.txt");
}

TEST(LanguageTable, TextIsWellFormedUtf8WithoutNul) {
    EXPECT_TRUE(isText(""));
    EXPECT_TRUE(isText("Güneş ışığı 🌙\r\n"));
    // The length is given because a plain literal would end at the NUL and leave just "a", which
    // is valid text.
    EXPECT_FALSE(isText(std::string("a\0b", 3)));
    EXPECT_FALSE(isText("\xff\xfe"));      // a UTF-16 byte order mark
    EXPECT_FALSE(isText("\xc3"));          // cut in the middle of a letter
    EXPECT_FALSE(isText("\xc0\xaf"));      // an overlong "/"
    EXPECT_FALSE(isText("\xed\xa0\x80"));  // a lone surrogate
    // The first byte, 0x89, can only continue a UTF-8 character, not begin one.
    EXPECT_FALSE(isText("\x89PNG\r\n\x1a\n"));
}

}  // namespace
}  // namespace zuvo
