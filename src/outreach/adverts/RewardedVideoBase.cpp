/*
 * Runs the shared rewarded video for its subclasses: awake connects the listeners and requests the
 * first video, a show hands over the subclass's offer, and the reward event calls its grantReward.
 * Closing a video requests the next one. The two load handlers leave the latest outcome in
 * lastLoadFailed_, which tells a press without a ready video whether to ask again.
 */
#include "outreach/adverts/RewardedVideoBase.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void RewardedVideoBase::describe(ClassBuilder<RewardedVideoBase>& c) {
    c.op("Clickonrewardreqest", &RewardedVideoBase::Clickonrewardreqest)
        .op("Clickonrewardshow", &RewardedVideoBase::Clickonrewardshow)
        .op("Clickonbolumlershow", &RewardedVideoBase::Clickonbolumlershow)
        .op("RequestRewardBasedVideo", &RewardedVideoBase::RequestRewardBasedVideo)
        .op("ShowRewardBasedVideo", &RewardedVideoBase::ShowRewardBasedVideo);
}

void RewardedVideoBase::awake() {
    // Requests and shows go through this pointer, so a subclass that overrides awake must still
    // call this one.
    rewardBasedVideo = &engine().adverts().rewardedVideo();
    RewardedVideo& v = *rewardBasedVideo;
    videoHeard_ = {
        v.loaded.connect([this] { HandleRewardBasedVideoLoaded(); }),
        v.failedToLoad.connect(
            [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); }),
        v.opened.connect([this] { HandleRewardBasedVideoOpened(); }),
        v.started.connect([this] { HandleRewardBasedVideoStarted(); }),
        v.rewarded.connect([this](const AdReward& r) { HandleRewardBasedVideoRewarded(r); }),
        v.closed.connect([this] { HandleRewardBasedVideoClosed(); }),
        v.leftApplication.connect([this] { HandleRewardBasedVideoLeftApplication(); }),
    };
    // Comes after the listeners are connected, so that even a load that reports at once is heard.
    RequestRewardBasedVideo();
}

void RewardedVideoBase::Clickonrewardreqest() {
    RequestRewardBasedVideo();
}

void RewardedVideoBase::Clickonrewardshow() {
    ShowRewardBasedVideo();
}

void RewardedVideoBase::Clickonbolumlershow() {
    log().line("Ödüllü reklam yayındaaaaa");
    ShowRewardBasedVideo();
}

// Leaves lastLoadFailed_ as it is: after a failure it stays true until a video loads, so presses
// in the meantime keep asking.
void RewardedVideoBase::RequestRewardBasedVideo() {
    rewardBasedVideo->load(engine().settings().text(advertSettings::kRewardedUnit));
}

void RewardedVideoBase::ShowRewardBasedVideo() {
    if (rewardBasedVideo->isLoaded()) {
        // Worked out at the press and set before show, since the video names its gifts from the
        // first frame.
        rewardBasedVideo->offer = videoGives();
        rewardBasedVideo->show();
        return;
    }
    log().line("Reward based video ad is not ready yet");
    // A press after a load that found nothing asks again, or no video would ever come.
    if (lastLoadFailed_) RequestRewardBasedVideo();
}

void RewardedVideoBase::HandleRewardBasedVideoLoaded() {
    lastLoadFailed_ = false;
    log().line("HandleRewardBasedVideoLoaded event received");
}

void RewardedVideoBase::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    lastLoadFailed_ = true;
    log().line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void RewardedVideoBase::HandleRewardBasedVideoOpened() {
    log().line("HandleRewardBasedVideoOpened event received");
}

void RewardedVideoBase::HandleRewardBasedVideoStarted() {
    log().line("HandleRewardBasedVideoStarted event received");
}

// The amount and type in the event only reach the log; the grant itself is the subclass's choice.
// That grant may already request a video, before the closed handler makes its own request.
void RewardedVideoBase::HandleRewardBasedVideoRewarded(const AdReward& reward) {
    grantReward();
    log().line("HandleRewardBasedVideoRewarded event received for " +
               formatNumber(static_cast<float>(reward.amount)) + " " + reward.type);
}

void RewardedVideoBase::HandleRewardBasedVideoClosed() {
    log().line("HandleRewardBasedVideoClosed event received");
    // Whatever the video granted, or if it was closed early, the next press finds one.
    RequestRewardBasedVideo();
}

void RewardedVideoBase::HandleRewardBasedVideoLeftApplication() {
    log().line("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace zuvo
