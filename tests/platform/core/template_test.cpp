/*
 * Fills named placeholders in a text and compares the whole result, including how punctuation at
 * the end of a value meets the punctuation that follows it in the template. Values may be Turkish,
 * empty, padded with spaces or contain braces themselves.
 */
#include <gtest/gtest.h>

#include "platform/content/Template.h"

namespace zuvo {
namespace {

TEST(Template, FillsKnownPlaceholdersInOnePass) {
    // The value of `name` contains "{wish}" itself and must come out literally: inserted text is
    // not searched for placeholders again.
    TemplateValues v = {{"name", "Ayşe {wish}"}, {"wish", "ev"}};
    EXPECT_EQ(fillTemplate("{name}, {wish} dileğin", v), "Ayşe {wish}, ev dileğin");
    // An unknown name and a brace that is never closed both stay as written.
    EXPECT_EQ(fillTemplate("{other} {name", v), "{other} {name");
    EXPECT_EQ(fillTemplate("", v), "");
    EXPECT_EQ(fillTemplate("{wish}{wish}", {{"wish", ""}}), "");
}

// The user's punctuation meets the template's: neither doubles up, and what ends a question
// or an exclamation is kept.
TEST(Template, FitsTypedPunctuationToThePlaceOfTheValue) {
    struct Case {
        const char* text;
        const char* wish;
        const char* filled;
    };
    // A value's single full stop or semicolon gives way when the template goes on, while "?", "!"
    // and "..." stay and swallow the template's next mark, even one behind a closing quote. Outer
    // spaces are trimmed. With nothing after the placeholder, as in the last row, the full stop
    // stays.
    const Case cases[] = {
        {"your wish, “{wish}”, needs light.", "I want to pass my exam.",
         "your wish, “I want to pass my exam”, needs light."},
        {"asıl kilit “{wish}” dileğin.", "Sınavımı geçmek istiyorum.",
         "asıl kilit “Sınavımı geçmek istiyorum” dileğin."},
        {"the lock is your wish: “{wish}”. Go on.", "I want a car. ",
         "the lock is your wish: “I want a car”. Go on."},
        {"for {wish}. Bye", "a new car;", "for a new car. Bye"},
        {"how much do you want “{wish}”? Tell me.", "Will I pass?",
         "how much do you want “Will I pass?” Tell me."},
        {"your wish, “{wish}”. Bye", "Make it happen!", "your wish, “Make it happen!” Bye"},
        {"your wish, “{wish}”, shines.", "Will I pass?", "your wish, “Will I pass?” shines."},
        {"of {wish}. See you soon...", "someday...", "of someday... See you soon..."},
        {"of “{wish}”... See you.", "a new car.", "of “a new car”... See you."},
        {"I read: {wish}", "  a new car.  ", "I read: a new car."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fillTemplate(c.text, {{"wish", c.wish}}), c.filled) << c.text << " / " << c.wish;
}

TEST(Template, ANameWithInitialsMeetsTheFullStopOnce) {
    EXPECT_EQ(fillTemplate("See you {name}.", {{"name", "J.R."}}), "See you J.R.");
    // No mark follows the name here, but the sentence goes on, so the stop of "Ali." is still
    // dropped.
    EXPECT_EQ(fillTemplate("{name} & {partner} Aşk Testi", {{"name", "Ali."}, {"partner", "Su"}}),
              "Ali & Su Aşk Testi");
}

}  // namespace
}  // namespace zuvo
