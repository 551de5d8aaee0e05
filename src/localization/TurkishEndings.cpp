#include "localization/TurkishEndings.h"

#include <iterator>
#include <optional>
#include <vector>

namespace zuvo::turkish {

namespace {

// The code points of `text`; a broken sequence counts as one byte of its own.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (i + extra >= text.size()) extra = 0;
        char32_t cp = extra == 0 ? b : b & (0x3Fu >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The harmony class of a vowel: 'a' (a, ı), 'e' (e, i), 'o' (o, u), 'ö' (ö, ü) as 'O'.
std::optional<char> vowelClass(char32_t c) {
    switch (c) {
        case U'a': case U'A': case U'ı': case U'I': case U'â': case U'Â':
            return 'a';
        case U'e': case U'E': case U'i': case U'İ': case U'î': case U'Î':
            return 'e';
        case U'o': case U'O': case U'u': case U'U': case U'û': case U'Û':
            return 'o';
        case U'ö': case U'Ö': case U'ü': case U'Ü':
            return 'O';
        default:
            return std::nullopt;
    }
}

// Latin letters, with the accented ones up to the general punctuation (quotes, ellipsis).
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c < 0x2000 && c != 0xD7 && c != 0xF7);
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// How a number at the end of a text is read aloud, as far as its ending goes: the last word
// said ("15" is "on beş", "40" "kırk", "300" "üç yüz", "2000" "iki bin"). Digit groups may be
// set apart by "." or ",".
std::optional<std::string_view> spokenEndOfNumber(const std::vector<char32_t>& cps) {
    auto it = cps.rbegin();
    while (it != cps.rend() && !isLetter(*it) && !isDigit(*it)) ++it;
    if (it == cps.rend() || !isDigit(*it)) return std::nullopt;
    std::vector<int> digits;  // the last first
    for (; it != cps.rend(); ++it) {
        if (isDigit(*it))
            digits.push_back(static_cast<int>(*it - U'0'));
        else if (!(*it == U'.' || *it == U',') || std::next(it) == cps.rend() ||
                 !isDigit(*std::next(it)))
            break;
    }
    static constexpr std::string_view kOnes[] = {"",    "bir",  "iki",   "üç",    "dört",
                                                 "beş", "altı", "yedi",  "sekiz", "dokuz"};
    static constexpr std::string_view kTens[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                                 "elli", "altmış", "yetmiş", "seksen", "doksan"};
    std::size_t zeros = 0;
    while (zeros < digits.size() && digits[zeros] == 0) ++zeros;
    if (zeros == digits.size()) return "sıfır";
    if (zeros == 0) return kOnes[digits[0]];
    if (zeros == 1) return kTens[digits[1]];
    if (zeros == 2) return "yüz";
    if (zeros < 6) return "bin";
    if (zeros < 9) return "milyon";
    if (zeros < 12) return "milyar";
    return "trilyon";
}

}  // namespace

std::string caseEnding(std::string_view word, Case c) {
    if (const auto spoken = spokenEndOfNumber(codePoints(word))) return caseEnding(*spoken, c);
    const std::vector<char32_t> cps = codePoints(word);
    bool endsInVowel = false;
    std::optional<char> harmony;
    bool seenLetter = false;
    for (auto it = cps.rbegin(); it != cps.rend(); ++it) {
        if (!isLetter(*it)) continue;
        const auto v = vowelClass(*it);
        if (!seenLetter) endsInVowel = v.has_value();
        seenLetter = true;
        if (v) {
            harmony = v;
            break;
        }
    }
    const char h = harmony.value_or('e');
    // The four-way vowel (ı, i, u, ü) and the two-way one (a, e).
    const char* high = h == 'a' ? "ı" : h == 'e' ? "i" : h == 'o' ? "u" : "ü";
    const char* low = h == 'a' || h == 'o' ? "a" : "e";
    switch (c) {
        case Case::Genitive:
            return std::string(endsInVowel ? "n" : "") + high + "n";
        case Case::Accusative:
            return std::string(endsInVowel ? "y" : "") + high;
        case Case::Dative:
            return std::string(endsInVowel ? "y" : "") + low;
    }
    return {};
}

}  // namespace zuvo::turkish
