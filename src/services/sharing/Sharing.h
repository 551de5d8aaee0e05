#pragma once
// Opens the share sheet with the screen's text and its link, or with its text and a picture of
// the screen. `m_excludedOptions` names the sheet's targets to leave out ("copyText",
// "copyLink", "savePicture", "openLink").
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/ShareSheet.h"

namespace zuvo {

class Sharing : public Component {
  public:
    static constexpr const char* kScreenshotName = "zuvo_ekran.png";

    std::string m_shareMessage;
    std::string m_shareURL;
    std::vector<std::string> m_excludedOptions;

    void awake() override;
    void ShareURLUsingShareSheet();
    void ShareScreenShotUsingShareSheet();
    void FinishedSharing(const std::string& result);

    static void describe(ClassBuilder<Sharing>& c);

  private:
    Routine shareScreen();
    void show(ShareRequest request);
    std::vector<ShareTarget> excluded_;
};

}  // namespace zuvo
