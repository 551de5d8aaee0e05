/*
 * Shows either the cover or the reading according to a stored number that is read again each
 * frame. The fields are copies of stored values, so a change made elsewhere, such as the reset in
 * DailyReward::Reward(), shows at the next update(). The methods called from outside therefore
 * write the store as well as the field.
 */
#include "daily/Gunlukburc.h"

#include "daily/DiamondPrice.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void gunlukburc::describe(ClassBuilder<gunlukburc>& c) {
    c.field("elmassayi", &gunlukburc::elmassayi)
        .field("dtyok", &gunlukburc::dtyok)
        .field("toplusayfa", &gunlukburc::toplusayfa)
        .field("gunlukmetin", &gunlukburc::gunlukmetin)
        .field("gunlukekran", &gunlukburc::gunlukekran)
        .field("gunlukte", &gunlukburc::gunlukte)
        .op("gunluktesin", &gunlukburc::gunluktesin)
        .op("gunlukteDegilsin", &gunlukburc::gunlukteDegilsin)
        .op("DTdevam", &gunlukburc::DTdevam)
        .op("RKLMdevam", &gunlukburc::RKLMdevam);
}

void gunlukburc::awake() {
    // A mark left from an earlier run would say the user is still in the panel, so it is cleared
    // at the start.
    prefs().set(pref::gunlukte, 0);
    dtyok->setActive(false);
    gunlukmetin->setActive(false);
}

void gunlukburc::update() {
    elmassayi = prefs().get(pref::elmassayi);
    gunlukekran = prefs().get(pref::gunlukekran);
    gunlukte = prefs().get(pref::gunlukte);
    // A value other than 0 or 1 leaves both objects as they are.
    if (gunlukekran == 0) {
        toplusayfa->setActive(true);
        gunlukmetin->setActive(false);
    } else if (gunlukekran == 1) {
        toplusayfa->setActive(false);
        gunlukmetin->setActive(true);
    }
}

void gunlukburc::gunluktesin() {
    gunlukte = 1;
    prefs().set(pref::gunlukte, 1);
    analytics().designEvent("Gunluk Burc Tıklandı", static_cast<float>(elmassayi));
}

void gunlukburc::gunlukteDegilsin() {
    gunlukte = 0;
    prefs().set(pref::gunlukte, 0);
}

void gunlukburc::DTdevam() {
    // Nothing is unlocked unless the price was taken; payDiamonds() has then already lowered
    // elmassayi.
    if (!daily::payDiamonds(prefs(), elmassayi, *dtyok)) return;
    toplusayfa->setActive(false);
    gunlukmetin->setActive(true);
    gunlukekran = 1;
    // Without this the next update() would read 0 and put the cover back over a reading already
    // paid for.
    prefs().set(pref::gunlukekran, 1);
}

}  // namespace zuvo
