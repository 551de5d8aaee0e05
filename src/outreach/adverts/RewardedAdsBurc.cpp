/*
 * Ties the reward to the panel being active in the hierarchy. The test is made afresh for the
 * offer and again for the reward, so a panel closed in between gets no unlock and no new request.
 */
#include "outreach/adverts/RewardedAdsBurc.h"

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void RewardedAdsBurc::describe(ClassBuilder<RewardedAdsBurc>& c) {
    c.base<RewardedVideoBase>().field("gunluk", &RewardedAdsBurc::gunluk);
}

void RewardedAdsBurc::grantReward() {
    if (!gunluk->activeInHierarchy()) return;
    prefs().set(pref::gunlukekran, 1);
    RequestRewardBasedVideo();
}

std::vector<std::string> RewardedAdsBurc::videoGives() const {
    if (!gunluk->activeInHierarchy()) return {};
    return {"video_gives_horoscope"};
}

}  // namespace zuvo
