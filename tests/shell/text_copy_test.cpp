// The opening words a wish row shows of its reading.
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "shell/TextCopy.h"

namespace zuvo {
namespace {

struct Opening {
    const char* text;
    int characters;
    const char* shown;
};

class OpeningWords : public ::testing::TestWithParam<Opening> {};

TEST_P(OpeningWords, FitTheRoomAndEndAtAWord) {
    const Opening& o = GetParam();
    std::string shown = openingWords(o.text, o.characters);
    EXPECT_EQ(shown, o.shown);
    // A limit of 0 means no limit, and the whole text comes back, so there is no length to check
    // against.
    if (o.characters > 0) {
        EXPECT_LE(utf8::length(shown), static_cast<std::size_t>(o.characters));
    }
}

// The dots count towards the limit: with 16, 13 characters remain, just enough for "Dear Ali,
// the". At 26 the text fits exactly and stays uncut. A comma left at the cut is dropped, and a
// single long word is split.
INSTANTIATE_TEST_SUITE_P(
    TextCopy, OpeningWords,
    ::testing::Values(Opening{"Dear Ali, the stars smile.", 0, "Dear Ali, the stars smile."},
                      Opening{"Dear Ali, the stars smile.", 26, "Dear Ali, the stars smile."},
                      Opening{"Dear Ali, the stars smile.", 16, "Dear Ali, the..."},
                      Opening{"Sevgili Ayşe, yıldızlar gülüyor.", 20, "Sevgili Ayşe..."},
                      Opening{"Unbreakablewordwithoutspaces", 10, "Unbreak..."},
                      Opening{"", 10, ""}));

}  // namespace
}  // namespace zuvo
