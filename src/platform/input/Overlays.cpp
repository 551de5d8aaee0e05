/*
 * Passes the pointer and the back key to the overlays in list order, skipping empty places; one
 * that covers the screen is asked alone.
 */
#include "platform/input/Overlays.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace zuvo {

Overlay* Overlays::covering() const {
    for (Overlay* o : list_)
        if (o && o->covers()) return o;
    return nullptr;
}

bool Overlays::takesKeys() const {
    const Overlay* o = covering();
    return o && o->takesKeys();
}

// What covers the whole screen lies over what holds only a part of it (the banner's strip).
bool Overlays::press(Vec2 canvas) {
    // The covering overlay's answer is final: even if it returns false, no other overlay is asked.
    if (Overlay* o = covering()) return o->press(canvas);
    for (Overlay* o : list_)
        if (o && o->press(canvas)) return true;
    return false;
}

bool Overlays::release(Vec2 canvas) {
    if (Overlay* o = covering()) return o->release(canvas);
    for (Overlay* o : list_)
        if (o && o->release(canvas)) return true;
    return false;
}

bool Overlays::back() {
    if (Overlay* o = covering()) {
        // Counts as taken whatever the overlay does with it, since back() returns nothing.
        o->back();
        return true;
    }
    return false;
}

bool screenCovered(const Overlays& overlays, const std::vector<GameObject*>& panels) {
    return overlays.covering() ||
           std::any_of(panels.begin(), panels.end(),
                       [](const GameObject* o) { return o && o->activeInHierarchy(); });
}

}  // namespace zuvo
