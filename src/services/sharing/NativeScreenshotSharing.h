#pragma once
// Shares a picture of the screen: saved whole into the data folder, then handed to the system's
// chooser of apps. One share at a time: clicks are ignored from the click until the user is
// back in the app, or at once when the chooser could not be started.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class NativeScreenshotSharing : public Component {
  public:
    static constexpr float kWaitSeconds = 0.5f;

    Button* shareButton = nullptr;
    bool isFocus = true;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;

    void awake() override;
    void onFocus(bool hasFocus) override { isFocus = hasFocus; }
    void OnShareButtonClick();

    static void describe(ClassBuilder<NativeScreenshotSharing>& c);

  private:
    Routine share();
};

}  // namespace zuvo
