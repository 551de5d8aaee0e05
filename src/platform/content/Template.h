#pragma once
// Texts that carry the user's words: "{name}", "{partner}" and "{wish}" are replaced in one
// pass, so a name that itself contains "{wish}" stays exactly as typed.
//
// People type sentences ("I want to pass my exam. "), while a template punctuates its own
// sentences, so a value is fitted to the place it goes to: spaces around it go; a trailing
// full stop, comma, semicolon or colon goes when template text follows it; and a value that
// ends in "!", "?" or an ellipsis keeps its mark, while a ".", ",", "!" or "?" of the template
// right after it (past closing quotes) goes instead. A value at the very end keeps its punctuation.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

using TemplateValues = std::vector<std::pair<std::string_view, std::string_view>>;

// Replaces every "{key}" whose key is listed; unknown "{...}" stay as they are.
std::string fillTemplate(std::string_view text, const TemplateValues& values);

// `value` as a template puts it in a place that text follows (or, with `textFollows` false,
// at the very end): the word a suffix after it has to agree with.
std::string_view fittedValue(std::string_view value, bool textFollows);

}  // namespace zuvo
