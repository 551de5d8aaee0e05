#pragma once
// What a stop of the slot machine pays, apart from any screen.
#include <string_view>

namespace zuvo::slotrules {

// The prize of three stopped reels (symbol names as the strip gives them); 0 when nothing
// matches.
[[nodiscard]] int prize(std::string_view s1, std::string_view s2, std::string_view s3);

}  // namespace zuvo::slotrules
