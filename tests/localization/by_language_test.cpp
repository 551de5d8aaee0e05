// Texts composed in code: English for 0, Turkish for 1, and for any other language number the
// text stays as it was.
#include <gtest/gtest.h>

#include "localization/ByLanguage.h"

namespace zuvo {
namespace {

TEST(ByLanguage, PicksTheFormOfTheLanguageOrLeavesTheTextAlone) {
    struct Case {
        int language;
        const char* result;
    };
    for (auto [language, result] :
         {Case{0, "Hello"}, Case{1, "Merhaba"}, Case{2, "before"}, Case{-1, "before"}}) {
        std::string text = "before";
        setByLanguage(text, language, "Hello", "Merhaba");
        EXPECT_EQ(text, result) << "language " << language;
        EXPECT_EQ(hasTexts(language), language == 0 || language == 1);
    }
}

}  // namespace
}  // namespace zuvo
