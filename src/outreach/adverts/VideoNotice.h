#pragma once
// The component `VideoNotice`, on a label under a rewarded-video button.
// A press that finds no video ready is answered on the screen: a video is on its way, or none
// could be found (the next press asks again). The line changes as the shared video object
// reports: ready once a video has loaded, gone once a video plays.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/Adverts.h"

namespace zuvo {

class VideoNotice : public Component {
  public:
    // Wired before the button's show, so that it sees the video as the press found it.
    void Pressed();

    void awake() override;

    static void describe(ClassBuilder<VideoNotice>& c);

  private:
    void say(const std::string& key);

    RewardedVideo* video_ = nullptr;
    bool lastLoadFailed_ = false;
    std::array<Connection, 3> videoHeard_;
};

}  // namespace zuvo
