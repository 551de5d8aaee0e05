#pragma once
// Shows only the strip cells of a reel that reach into its window. The strip is far taller
// than the machine and the engine has no clipping, so the cells that have scrolled away would
// otherwise hang out above and below the machine; the machine's body hides the rest.
// A reel on the canvas (the wheel of fate's panel) is a rectangle whose children are not moved
// by the strip's transform, so there the cells are also placed: each cell's transform y is its
// place on the strip, and its rectangle is set that far from the window's centre.
#include "platform/engine/Component.h"

namespace zuvo {

class ReelWindow : public Component {
  public:
    // A cell whose centre is at least this far (world units) from the window's centre is hidden.
    float reach = 1.0f;
    // Canvas units to a world unit, for cells on the canvas.
    float canvasUnit = 128.0f;

    void lateUpdate() override;

    static void describe(ClassBuilder<ReelWindow>& c);
};

}  // namespace zuvo
