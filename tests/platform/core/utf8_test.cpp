#include <gtest/gtest.h>

#include <utility>

#include "platform/core/Utf8.h"

namespace zuvo {
namespace {

TEST(Utf8, LengthsAndPrefixesCountCharacters) {
    EXPECT_EQ(utf8::length("İstanbul"), 8u);
    EXPECT_EQ(utf8::length("ğ"), 1u);
    EXPECT_EQ(utf8::length("🙂a"), 2u);
    EXPECT_EQ(utf8::prefix("şeker", 2), "şe");
    EXPECT_EQ(utf8::prefix("ab", 5), "ab");
    std::string s = "aı";
    utf8::popBack(s);
    EXPECT_EQ(s, "a");
}

TEST(Utf8, InvalidSequencesBecomeOneReplacementCharacterEach) {
    const std::string r = "\uFFFD";
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Işık ğüşöç 🙂", "Işık ğüşöç 🙂"},  // valid text is untouched
        {"a\x80\x80"
         "b",
         "a" + r + r + "b"},                  // lone continuation bytes
        {"\xC3", r},                          // cut at the end
        {"\xE2\x82x", r + "x"},               // cut before an ASCII letter: one for both
        {"\xC0\xAF", r + r},                  // overlong '/'
        {"\xE0\x80\xAF", r + r + r},          // overlong, three bytes
        {"\xED\xA0\x80", r + r + r},          // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
        {"\xF0\x9F\x99", r},                  // an emoji without its last byte
        {"\xFF\xFE", r + r},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(utf8::sanitize(c.in), c.out);
        EXPECT_EQ(utf8::valid(c.in), c.in == c.out);
        EXPECT_TRUE(utf8::valid(utf8::sanitize(c.in)));
    }
}

TEST(Utf8, TrimmedDropsTheSpacesAtTheEndsOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"    ", ""},
        {" \t\n a new home \r\n", "a new home"},
        {"\u00A0\u00A0ev\u00A0", "ev"},
        {"iş  yeri", "iş  yeri"},  // spaces inside stay
        {"ş", "ş"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(std::string(in));
        EXPECT_EQ(utf8::trimmed(in), out);
    }
}

}  // namespace
}  // namespace zuvo
