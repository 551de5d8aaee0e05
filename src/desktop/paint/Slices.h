#pragma once
// Pictures drawn as frames: the corners keep their size and the edges and middle stretch when
// the picture fills a rectangle of another shape (nine-slicing). The insets are in the
// picture's own pixels, which are canvas units.
#include <optional>
#include <string_view>

namespace zuvo {

struct SliceInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<SliceInsets> slicesOf(std::string_view sprite);

}  // namespace zuvo
