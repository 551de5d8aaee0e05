#pragma once
// Texts that carry the user's words: "{name}", "{partner}" and "{wish}" are replaced in one
// pass, so a name that itself contains "{wish}" stays exactly as typed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuvo {

using TemplateValues = std::vector<std::pair<std::string_view, std::string_view>>;

// Replaces every "{key}" whose key is listed; unknown "{...}" stay as they are.
std::string fillTemplate(std::string_view text, const TemplateValues& values);

}  // namespace zuvo
