#pragma once
// Turkish case endings for a word the user typed, which a text puts in quotation marks and
// then inflects ("“korku”nun resmi", "“sınav”ı yendin", "“ev”e ulaşamazsın"). The ending
// follows the last vowel of the text (vowel harmony) and takes a buffer letter after a final
// vowel; marks and closing quotes at the end are passed over. A number at the end takes the
// ending of its last word as it is read ("“iPhone 15”e", "“2030”a", "“100”e"). A text
// without a vowel (an abbreviation) takes the front endings.
#include <string>
#include <string_view>

namespace zuvo::turkish {

enum class Case { Genitive, Accusative, Dative };

[[nodiscard]] std::string caseEnding(std::string_view word, Case c);

}  // namespace zuvo::turkish
