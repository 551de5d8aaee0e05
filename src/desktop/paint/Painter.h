#pragma once
// Draws what a SceneLayout holds into the current ImGui frame: the camera's background over the
// canvas, every object in drawing order, then the lists of open dropdowns on top of everything.
// Nothing is drawn outside the canvas, so the letterbox stays clean.
#include <functional>
#include <vector>

#include "desktop/paint/CanvasView.h"
#include "desktop/paint/Fonts.h"
#include "platform/input/PointerRouter.h"
#include "platform/layout/SceneLayout.h"
#include "desktop/paint/Sprites.h"

namespace zuvo {

class Canvas2D;

class Painter {
  public:
    Painter(Fonts& fonts, Sprites& sprites) : fonts_(fonts), sprites_(sprites) {}

    // `pixelsPerUnit`: pixels of the drawing surface per canvas unit (for sharp text); `time`
    // drives the caret's blink; `over` draws on top of everything, inside the canvas;
    // `overWorld`: a 3D view is under the canvas (no background). Returns where each item of
    // the layout drew (window units, an empty rectangle for nothing): what a change of that
    // item can touch.
    std::vector<Rect> paint(const SceneLayout& layout, const CanvasView& view, float pixelsPerUnit,
                            const PointerRouter& pointer, double time,
                            const std::function<void(const Canvas2D&)>& over = {},
                            bool overWorld = false);
    // The smallest letters each item of the last painted layout drew (window units; 0 for an
    // item without text), in the layout's order.
    [[nodiscard]] const std::vector<float>& textSizes() const { return textSizes_; }

  private:
    Fonts& fonts_;
    Sprites& sprites_;
    std::vector<float> textSizes_;
};

}  // namespace zuvo
