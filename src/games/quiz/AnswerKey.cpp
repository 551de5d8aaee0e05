/*
 * Answers both lookups from constants: a letter by its position in one string, with row 1 at index
 * 0, and a row count by language number.
 */
#include "games/quiz/AnswerKey.h"

#include <string_view>

#include "localization/ByLanguage.h"

namespace zuvo::quiz {

namespace {
constexpr std::string_view kKey =
    "BCABDCABBABADB"
    "ACBABCBDACDBAA"
    "CDACCDCBBADBAD"
    "AACADDDABCCDAB";
// A letter added or dropped by mistake stops the build.
static_assert(kKey.size() == kTurkishRows);
}  // namespace

char rightLetter(int row) {
    if (row < 1 || row > static_cast<int>(kKey.size())) return 0;
    return kKey[static_cast<std::size_t>(row - 1)];
}

int rowCount(int language) {
    if (language == kTurkish) return kTurkishRows;
    if (language == kEnglish) return kEnglishRows;
    return 0;
}

}  // namespace zuvo::quiz
