/*
 * Lowers the caller's balance and stores the result together, so the two agree; a balance of
 * exactly 5 pays and becomes 0.
 */
#include "daily/DiamondPrice.h"

#include "names/StoreKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo::daily {

bool payDiamonds(PreferenceStore& store, int& balance, GameObject& notEnough) {
    if (balance < kDiamondPrice) {
        notEnough.setActive(true);
        return false;
    }
    balance -= kDiamondPrice;
    store.set(pref::elmassayi, balance);
    return true;
}

}  // namespace zuvo::daily
