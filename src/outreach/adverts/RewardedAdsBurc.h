#pragma once
// The daily horoscope panel's rewarded video: a video finished while the panel shows unlocks
// today's horoscope.
#include "outreach/adverts/RewardedVideoBase.h"

namespace zuvo {

class RewardedAdsBurc : public RewardedVideoBase {
  public:
    GameObject* gunluk = nullptr;  // the horoscope panel

    static void describe(ClassBuilder<RewardedAdsBurc>& c);

  protected:
    void grantReward() override;
    [[nodiscard]] std::vector<std::string> videoGives() const override;
};

}  // namespace zuvo
