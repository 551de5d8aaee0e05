#pragma once
// The general rewarded video: where the user watched it decides what it grants. Outside the
// daily horoscope it pays gold; on the page of a daily extra it unlocks that extra. The four
// checks are independent, so one video can pay and unlock at once.
#include "outreach/adverts/RewardedVideoBase.h"

namespace zuvo {

class RewardedAds : public RewardedVideoBase {
  public:
    static constexpr int kRewardGold = 20;

    // Mirrors of the store, refreshed every frame; the reward acts on the last frame's.
    int altinsayi = 0;
    int gunlukte = 0;
    int gunlukekran = 0;
    int kaderdesin = 0;
    int kaderekran = 0;
    int melektesin = 0;
    int melekekran = 0;

    void awake() override;
    void update() override;

    static void describe(ClassBuilder<RewardedAds>& c);

  protected:
    void grantReward() override;
    [[nodiscard]] std::vector<std::string> videoGives() const override;

  private:
    void refreshMirrors();
};

}  // namespace zuvo
