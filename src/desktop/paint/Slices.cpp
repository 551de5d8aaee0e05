#include "desktop/paint/Slices.h"

#include <array>
#include <utility>

namespace zuvo {

std::optional<SliceInsets> slicesOf(std::string_view sprite) {
    // The insets each frame picture was drawn for (see the comment at the top of its SVG).
    static const std::array<std::pair<std::string_view, SliceInsets>, 3> frames = {{
        {"panel", {48, 48, 48, 48}},
        {"button", {48, 40, 48, 40}},
        {"bar", {16, 0, 16, 0}},
    }};
    for (const auto& [name, insets] : frames)
        if (name == sprite) return insets;
    return std::nullopt;
}

}  // namespace zuvo
