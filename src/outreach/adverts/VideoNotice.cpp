/*
 * Keeps a label in step with the shared rewarded video. The label starts hidden and Pressed brings
 * it up when no video is ready; load results change its text only while it is active, so a
 * background load does not make it appear.
 */
#include "outreach/adverts/VideoNotice.h"

#include "localization/GameMultiLang.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

void VideoNotice::describe(ClassBuilder<VideoNotice>& c) {
    c.op("Pressed", &VideoNotice::Pressed);
}

void VideoNotice::awake() {
    gameObject().setActive(false);
    video_ = &engine().adverts().rewardedVideo();
    videoHeard_ = {
        video_->loaded.connect([this] {
            // Recorded even while the label is hidden, because the next press picks its text by
            // it.
            lastLoadFailed_ = false;
            if (gameObject().activeSelf()) say("video_ready");
        }),
        video_->failedToLoad.connect([this](const std::string&) {
            lastLoadFailed_ = true;
            if (gameObject().activeSelf()) say("video_none");
        }),
        video_->opened.connect([this] { gameObject().setActive(false); }),
    };
}

void VideoNotice::Pressed() {
    if (!video_) return;  // not shown yet, so not pressed by a user
    if (video_->isLoaded()) {
        gameObject().setActive(false);
        return;
    }
    // Before any load has reported, the flag is false and the answer is video_loading.
    say(lastLoadFailed_ ? "video_none" : "video_loading");
}

void VideoNotice::say(const std::string& key) {
    if (auto* label = gameObject().widgetAs<Label>())
        label->text = GameMultiLang::GetTraduction(key);
    gameObject().setActive(true);
}

}  // namespace zuvo
