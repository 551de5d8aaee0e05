#pragma once
// Translation keys that code asks for, in the order the stored indices use.
#include <array>
#include <string>

namespace zuvo::keys {

// Sign index 0 to 11.
inline constexpr std::array<const char*, 12> kSigns = {"kova",    "balik",  "koc",   "boga",
                                                       "ikizler", "yengec", "aslan", "basak",
                                                       "terazi",  "akrep",  "yay",   "oglak"};
// Gender index 0 (male) and 1 (female).
inline constexpr std::array<const char*, 2> kGenders = {"erkek", "kadin"};

// The ready-made wish of suggestion button 1 to 48: "ara", then "ara1" ... "ara47".
inline std::string suggestion(int button) {
    return button == 1 ? "ara" : "ara" + std::to_string(button - 1);
}

}  // namespace zuvo::keys
