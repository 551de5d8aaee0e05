/*
 * Hides the intro panel at start when the store holds 1 under its key, which is the value that
 * closing the panel writes.
 */
#include "games/battle/BattleIntro.h"

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void BattleIntro::describe(ClassBuilder<BattleIntro>& c) {
    c.op("Close", &BattleIntro::Close);
}

void BattleIntro::start() {
    if (prefs().get(pref::savasyardim) == 1) gameObject().setActive(false);
}

void BattleIntro::Close() {
    prefs().set(pref::savasyardim, 1);
    gameObject().setActive(false);
}

}  // namespace zuvo
