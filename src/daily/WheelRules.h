#pragma once
// The wheel of fate's own table: a fate score out of 100 for three stopped reels (two of a
// kind tells more than three), and the picture that stands for each strip position.
#include <optional>
#include <string_view>

namespace zuvo::wheelrules {

[[nodiscard]] int score(std::string_view s1, std::string_view s2, std::string_view s3);

// The picture number, 1 to 8, of a reel standing at a strip position (quarter units); nothing
// between symbols.
[[nodiscard]] std::optional<int> picture(int quarters);

}  // namespace zuvo::wheelrules
