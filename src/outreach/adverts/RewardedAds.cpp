/*
 * Decides what the general video grants from integers copied out of the preference store. The
 * copies are renewed in awake and on each update, and both videoGives and grantReward test them
 * with the same four conditions. The offer and the reward therefore agree as long as those values
 * stay the same while the video plays.
 */
#include "outreach/adverts/RewardedAds.h"

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void RewardedAds::describe(ClassBuilder<RewardedAds>& c) {
    c.base<RewardedVideoBase>()
        .field("altinsayi", &RewardedAds::altinsayi)
        .field("gunlukte", &RewardedAds::gunlukte)
        .field("gunlukekran", &RewardedAds::gunlukekran)
        .field("kaderdesin", &RewardedAds::kaderdesin)
        .field("kaderekran", &RewardedAds::kaderekran)
        .field("melektesin", &RewardedAds::melektesin)
        .field("melekekran", &RewardedAds::melekekran);
}

void RewardedAds::awake() {
    // A reward that arrives before the first frame's refresh must not pay on zeros.
    refreshMirrors();
    RewardedVideoBase::awake();
}

void RewardedAds::update() {
    refreshMirrors();
}

void RewardedAds::refreshMirrors() {
    altinsayi = prefs().get(pref::altinsayi);
    gunlukte = prefs().get(pref::gunlukte);
    gunlukekran = prefs().get(pref::gunlukekran);
    kaderdesin = prefs().get(pref::kaderdesin);
    kaderekran = prefs().get(pref::kaderekran);
    melektesin = prefs().get(pref::melektesin);
    melekekran = prefs().get(pref::melekekran);
}

void RewardedAds::grantReward() {
    if (gunlukte == 0) {
        // The mirror is raised together with the store: from 50 both go to 70, so a second reward
        // before the next refresh adds to 70 and not to 50.
        altinsayi += kRewardGold;
        prefs().set(pref::altinsayi, altinsayi);
        RequestRewardBasedVideo();
    }
    if (gunlukte == 1) prefs().set(pref::gunlukekran, 1);
    if (kaderdesin == 1) prefs().set(pref::kaderekran, 1);
    if (melektesin == 1) prefs().set(pref::melekekran, 1);
}

// Keep these conditions in step with grantReward. With gunlukte 0 and kaderdesin 1 the list is
// gold, then wheel.
std::vector<std::string> RewardedAds::videoGives() const {
    std::vector<std::string> gifts;
    if (gunlukte == 0) gifts.emplace_back("video_gives_gold");
    if (gunlukte == 1) gifts.emplace_back("video_gives_horoscope");
    if (kaderdesin == 1) gifts.emplace_back("video_gives_wheel");
    if (melektesin == 1) gifts.emplace_back("video_gives_angels");
    return gifts;
}

}  // namespace zuvo
