#pragma once
// Opens the share sheet with the screen's text and its link, or with its text and a picture of
// the screen. `m_excludedOptions` names the sheet's targets to leave out ("copyText",
// "copyLink", "savePicture", "openLink"). A screen that shares in the user's language names the
// text by its key in the language tables (`messageKey`), and a link kept in the settings by its
// setting (`urlSetting`); both are read at each share.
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
    std::string messageKey;
    std::string urlSetting;

    void awake() override;
    void ShareURLUsingShareSheet();
    void ShareScreenShotUsingShareSheet();
    void FinishedSharing(const std::string& result);

    static void describe(ClassBuilder<Sharing>& c);

  private:
    void refreshTexts();
    Routine shareScreen();
    void show(ShareRequest request);
    std::vector<ShareTarget> excluded_;
};

}  // namespace zuvo
