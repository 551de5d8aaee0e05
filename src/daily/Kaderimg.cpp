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
    // Shown here and never hidden: only a new reel hides them.
    if (imgint >= 1 && imgint <= 8) i[imgint - 1]->setActive(true);
}

}  // namespace zuvo
