#pragma once
// What both rewarded-video components share: the process's one rewarded-video object, its
// seven listeners (connected at creation, gone with the component), the requests and the
// shows. What a finished video grants is each component's own.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/Adverts.h"

namespace zuvo {

class RewardedVideoBase : public Component {
  public:
    RewardedVideo* rewardBasedVideo = nullptr;

    void awake() override;

    void Clickonrewardreqest();
    void Clickonrewardshow();
    void Clickonbolumlershow();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    static void describe(ClassBuilder<RewardedVideoBase>& c);

  protected:
    // What a finished video grants, before the reward's log line.
    virtual void grantReward() = 0;
    // What it would grant if it finished now, as keys of the language tables: the video says
    // so from its first frame.
    [[nodiscard]] virtual std::vector<std::string> videoGives() const = 0;

  private:
    bool lastLoadFailed_ = false;
    std::array<Connection, 7> videoHeard_;
};

}  // namespace zuvo
