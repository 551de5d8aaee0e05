#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zuvo
