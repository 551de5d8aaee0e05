/*
 * Lets a shared Reel spin on the wheel's own event and turns the position of one reel into a
 * picture number. update() stores that number in the preferences, where kaderimg reads it to
 * choose the picture.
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

void RowKdr::update() {
    // In quarter units the symbol places are whole numbers: y -3.5 gives -14 and y 1.75 gives 7.
    // Rounding absorbs small float errors.
    const int quarters = static_cast<int>(std::lround(rowi->transform.position.y * 4.0f));
    // Between two symbols there is no number, so the last one stays.
    if (auto n = wheelrules::picture(quarters)) imgint = *n;
    prefs().set(pref::imgint, imgint);
}

}  // namespace zuvo
