#include "web/WebDrawingSize.h"

extern "C" {
// WebDrawingSize.js: the most pixels the canvas's drawing buffer may hold, 0 for no limit; a
// buffer of another size follows at once.
void zuvo_limit_drawing(int pixels);
}

namespace zuvo {

void WebDrawingSize::follow(bool world) {
    if (world == world_) return;
    world_ = world;
    zuvo_limit_drawing(world ? kWorldPixels : 0);
}

}  // namespace zuvo
