#pragma once
// Shares a picture of the screen as the user saw it when asking: the request is taken at the end
// of that frame's updates and the picture once the frame is drawn, then the share sheet opens
// with it, the wizard's line and his page.
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/ShareSheet.h"

namespace zuvo {

class ShareSheetManager : public Component {
  public:
    // The text key of the wizard's line, shared in the user's language.
    static constexpr const char* kTextKey = "share_wizard";
    static constexpr const char* kScreenshotName = "zuvo_paylasim.png";

    // What every share of the app's own sends: the wizard's line and his page, with `picture`.
    [[nodiscard]] static ShareRequest wizardShare(Engine& engine, std::string picture);

    bool isSharing = false;

    void ShareSocialMedia() { isSharing = true; }
    void lateUpdate() override;
    void FinishSharing(const std::string& result);

    static void describe(ClassBuilder<ShareSheetManager>& c);

  private:
    Routine capture();
    int shares_ = 0;
};

}  // namespace zuvo
