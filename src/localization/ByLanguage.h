#pragma once
// Texts that code composes are held in both languages and chosen by the language number
// (pref::languageIndex): 0 English, 1 Turkish. Any other number has no texts: what it would
// have replaced stays as it was.
#include <string>

namespace zuvo {

inline constexpr int kEnglish = 0;
inline constexpr int kTurkish = 1;

[[nodiscard]] constexpr bool hasTexts(int language) {
    return language == kEnglish || language == kTurkish;
}

// Sets `text` to the form of `language`, or leaves it untouched.
inline void setByLanguage(std::string& text, int language, std::string english,
                          std::string turkish) {
    if (language == kEnglish)
        text = std::move(english);
    else if (language == kTurkish)
        text = std::move(turkish);
}

}  // namespace zuvo
