#pragma once
// An overlay that another part of the app provides and the window draws over the screens (the
// picture browser of a desktop's gallery): its look, for the drawn state, and its painting.
#include <string>

#include "platform/input/Overlays.h"

namespace zuvo {

class Canvas2D;

class DrawnOverlay : public Overlay {
  public:
    [[nodiscard]] virtual std::string look() const = 0;
    virtual void paint(const Canvas2D& c) const = 0;
};

}  // namespace zuvo
