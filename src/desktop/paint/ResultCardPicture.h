#pragma once
// A result card drawn by the window: the app's night sky, panel, fonts and wizard on a
// picture of its own (kResultCardWidth x kResultCardHeight), off the screen, so that what is
// shared looks like the app at a size made for sharing, whatever the window's size.
#include <cstdint>
#include <string>

#include "desktop/paint/Fonts.h"
#include "desktop/paint/Sprites.h"
#include "platform/media/Picture.h"
#include "platform/media/ResultCard.h"

namespace zuvo {

class Canvas2D;
class Window;

// Where the card's parts lie, in its pixels (tests look for them).
namespace card_layout {
inline constexpr Rect kHeading{110, 104, 860, 74};
inline constexpr Rect kWish{110, 196, 860, 130};
inline constexpr Rect kPercent{110, 346, 360, 150};
inline constexpr Rect kTrack{500, 381, 470, 80};
inline constexpr Rect kBar{512, 393, 446, 56};  // at 100 %
inline constexpr Rect kTitle{110, 512, 860, 96};
inline constexpr Rect kReading{130, 648, 820, 372};
inline constexpr Rect kWizard{110, 1040, 200, 250};
inline constexpr Rect kSignature{340, 1056, 630, 116};
inline constexpr Rect kAppName{340, 1180, 630, 84};
}  // namespace card_layout

// Draws the card onto a canvas whose units are the card's pixels.
void paintResultCard(const Canvas2D& c, const ResultCard& card);

// Draws the card off the screen, between two frames of the window (no ImGui frame under way).
// False, with the reason in `error`, when the GL cannot draw off the screen.
bool drawResultCard(Window& window, Fonts& fonts, Sprites& sprites, const ResultCard& card,
                    std::uint64_t frame, Picture& picture, std::string& error);

}  // namespace zuvo
