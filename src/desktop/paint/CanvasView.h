#pragma once
// Where the 720 x 1280 canvas sits in the window: scaled by one factor to fit, centred, and the
// rest letterboxed, so that no part of a screen is cut off at any window size or shape.
#include "platform/core/Math.h"

namespace zuvo {

struct CanvasView {
    float scale = 1;  // window units per canvas unit
    Vec2 offset;      // the window position of the canvas's top-left corner

    static CanvasView fit(float windowWidth, float windowHeight);

    [[nodiscard]] Vec2 toWindow(Vec2 canvas) const {
        return {offset.x + canvas.x * scale, offset.y + canvas.y * scale};
    }
    [[nodiscard]] Vec2 toCanvas(Vec2 window) const {
        return {(window.x - offset.x) / scale, (window.y - offset.y) / scale};
    }
    [[nodiscard]] Rect toWindow(const Rect& r) const {
        return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale};
    }
    // The canvas itself, in window units.
    [[nodiscard]] Rect area() const { return toWindow(Rect{0, 0, kCanvasWidth, kCanvasHeight}); }
};

}  // namespace zuvo
