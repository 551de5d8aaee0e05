#pragma once
// Text lengths as the user sees them: in Unicode characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace zuvo::utf8 {

// Number of code points (continuation bytes are not counted).
std::size_t length(std::string_view text);
// The first `count` code points of text.
std::string prefix(std::string_view text, std::size_t count);
// Removes the last code point, if any.
void popBack(std::string& text);

}  // namespace zuvo::utf8
