/*
 * Turns the resting place of a wheel reel into a picture number and stores it each frame, where
 * kaderimg reads it, until the wheel is finished.
 */
#include "daily/RowKdr.h"

#include <cmath>

#include "daily/KaderCark.h"
#include "daily/Kaderimg.h"
#include "daily/WheelRules.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

RowKdr::RowKdr() : Reel(kaderCark::HandlePulled) {}

void RowKdr::describe(ClassBuilder<RowKdr>& c) {
    c.base<Reel>()
        .field("rowi", &RowKdr::rowi)
        .field("imgint", &RowKdr::imgint)
        .field("imgobj", &RowKdr::imgobj);
}

void RowKdr::awake() {
    Reel::awake();
    if (auto* pictures = imgobj->getComponent<kaderimg>())
        for (GameObject* p : pictures->i) p->setActive(false);
}

std::optional<int> RowKdr::restingPicture() const {
    // In quarter units y -3.5 is -14, picture 1, and y 1.75 is 7, picture 8; rounding absorbs
    // small float errors.
    return wheelrules::picture(static_cast<int>(std::lround(rowi->transform.position.y * 4.0f)));
}

void RowKdr::update() {
    // A finished wheel keeps the picture of its result.
    if (prefs().get(pref::kdrint) == 1) return;
    // Between symbols the last number is kept.
    if (auto n = restingPicture()) imgint = *n;
    prefs().set(pref::imgint, imgint);
}

}  // namespace zuvo
