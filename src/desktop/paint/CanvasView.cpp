/*
 * Finds the scale and the offset that centre the whole canvas in a window.
 */
#include "desktop/paint/CanvasView.h"

#include <algorithm>

namespace zuvo {

CanvasView CanvasView::fit(float windowWidth, float windowHeight) {
    CanvasView v;
    // The lower limit keeps toCanvas() from dividing by zero when a window has no size. A window
    // of 1000 x 1280 gives scale 1 and 140 free at each side.
    v.scale = std::max(std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight), 1e-4f);
    v.offset = {(windowWidth - kCanvasWidth * v.scale) / 2,
                (windowHeight - kCanvasHeight * v.scale) / 2};
    return v;
}

}  // namespace zuvo
