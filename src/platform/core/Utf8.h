#pragma once
// Text lengths as the user sees them: in Unicode characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace zuvo::utf8 {

// Text entering the app (typed, pasted, read from the store) is made valid first, so that the
// counts below, which assume valid UTF-8, are counts of characters.

// True when the bytes are UTF-8 without overlong forms, surrogates or values beyond U+10FFFF.
bool valid(std::string_view text);
// The text with each invalid sequence (each maximal part that cannot be completed) replaced
// by U+FFFD, which then counts as one character. Valid text comes back unchanged.
std::string sanitize(std::string_view text);

// Number of code points (continuation bytes are not counted).
std::size_t length(std::string_view text);
// The first `count` code points of text.
std::string prefix(std::string_view text, std::size_t count);
// Removes the last code point, if any.
void popBack(std::string& text);
// The text without the spaces at its ends (space, tab, line breaks and the no-break space): what
// a field with a minimum length counts, so that a wish of only spaces is no wish.
std::string_view trimmed(std::string_view text);

}  // namespace zuvo::utf8
