#pragma once
// What a result card shows: one reading of a wish, in the user's language, drawn as a picture
// of its own to share (not a copy of the phone-shaped screen).
#include <string>

#include "platform/core/Math.h"

namespace zuvo {

// A size social networks show whole in a portrait post.
inline constexpr int kResultCardWidth = 1080;
inline constexpr int kResultCardHeight = 1350;

struct ResultCard {
    std::string heading;  // the game that read it ("Luck Machine")
    std::string wish;
    std::string title;  // the reading's title
    int percentage = 0;
    Color bar;              // the percentage bar's colour, as the wish list shows it
    std::string reading;    // the whole fortune text; the card shows its first lines
    std::string signature;  // the wizard's line under his picture
    std::string appName;
};

}  // namespace zuvo
