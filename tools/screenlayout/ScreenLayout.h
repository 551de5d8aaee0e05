// The one layout of screen files and parts: two spaces a level, and an object or a list on one
// line when it fits in kScreenLayoutWidth columns, else one member a line.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace zuvo {

inline constexpr std::size_t kScreenLayoutWidth = 100;

// The file's text for this document, in the layout, ending with a newline.
std::string layOutScreenFile(const nlohmann::ordered_json& document);

}  // namespace zuvo
