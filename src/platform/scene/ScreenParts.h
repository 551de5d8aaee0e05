#pragma once
// Screen parts: an object written once in "scenes/parts/<name>.json" and placed by a screen
// file as often as it likes, e.g.
//   {"use": "parts/wish_row", "name": "Row2", "vars": {"n": 2}, "rect": {"pos": [20, 134]}}
// Every "{n}" in the part's texts and keys becomes the value of "n"; a "{...}" with no such var
// stays as it is, since texts may hold placeholders of their own. The other keys at the place
// of use are laid over the part's: objects merge key by key, anything else (a list, a text, a
// number) replaces the part's value, and null removes it.
#include <nlohmann/json.hpp>
#include <string>

namespace zuvo {

class Resources;

[[nodiscard]] inline bool placesPart(const nlohmann::json& spec) {
    return spec.is_object() && spec.contains("use");
}

// "scenes/parts/<name>.json" for {"use": "parts/<name>"}; throws std::runtime_error for any
// other value.
[[nodiscard]] std::string partFile(const nlohmann::json& use);

// The object that the place of use stands for: the part with its vars filled in and the keys
// of the place of use laid over it. Throws std::runtime_error when the part is missing or
// broken, or a var is not a text or a number or is used nowhere in the part.
[[nodiscard]] nlohmann::json placePart(const nlohmann::json& use, const Resources& resources);

}  // namespace zuvo
