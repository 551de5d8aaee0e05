#include "platform/input/Overlays.h"

namespace zuvo {

const Overlay* Overlays::covering() const {
    for (Overlay* o : list_)
        if (o && o->covers()) return o;
    return nullptr;
}

bool Overlays::takesKeys() const {
    const Overlay* o = covering();
    return o && o->takesKeys();
}

bool Overlays::press(Vec2 canvas) {
    for (Overlay* o : list_)
        if (o && o->press(canvas)) return true;
    return false;
}

bool Overlays::release(Vec2 canvas) {
    for (Overlay* o : list_)
        if (o && o->release(canvas)) return true;
    return false;
}

bool Overlays::back() {
    for (Overlay* o : list_)
        if (o && o->covers()) {
            o->back();
            return true;
        }
    return false;
}

}  // namespace zuvo
