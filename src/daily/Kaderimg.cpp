#include "daily/Kaderimg.h"

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void kaderimg::describe(ClassBuilder<kaderimg>& c) {
    c.field("imgint", &kaderimg::imgint).numbered("i", &kaderimg::i);
}

void kaderimg::update() {
    imgint = prefs().get(pref::imgint);
    if (imgint < 1 || imgint > 8) return;
    // The eight pictures lie on one another, so one left shown would cover the next one whose
    // number is lower: only the picture of the number shows.
    for (std::size_t n = 0; n < i.size(); ++n) i[n]->setActive(static_cast<int>(n) == imgint - 1);
}

}  // namespace zuvo
