#pragma once
// Everything a drawn frame depends on, written out as bytes: two frames with equal states draw
// the same pixels, so the window draws (and swaps) only when the state changed, while the
// engine's logic still runs every frame. It holds what the painter reads (Paint.h): the placed
// objects, their widgets' shown fields, the pointer's looks, the caret's blink, the background
// and the window's size. Whatever the painter starts to read must be added here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/layout/SceneLayout.h"

namespace zuvo {

struct PointerLooks {
    const GameObject* hovered = nullptr;
    const GameObject* pressed = nullptr;
};

struct Surface {
    float width = 0, height = 0;  // window units
    int pixelsWide = 0, pixelsHigh = 0;
};

struct DrawnState {
    std::string frame;               // the surface, the background, how many objects are placed
    std::vector<std::string> items;  // how each placed object looks, in drawing order
    friend bool operator==(const DrawnState&, const DrawnState&) = default;
};

// `time` is the engine's clock, for the caret of a focused field; `hoveredRow` the row of an
// open dropdown under the pointer.
DrawnState drawnState(const SceneLayout& layout, const PointerLooks& pointer,
                      const std::function<int(const Placed&)>& hoveredRow, double time,
                      const Surface& surface);

// The positions of the items whose look changed; none when every pixel must be drawn again (the
// surface, the background or the number of placed objects changed).
std::optional<std::vector<std::size_t>> changedItems(const DrawnState& before,
                                                     const DrawnState& after);

// Whether a focused field's caret shows at this time (it blinks once a second).
bool caretShown(double time);

}  // namespace zuvo
