#pragma once
// Notifications through the browser's Notification API: shown when the user allows them; the
// first one asks for the permission. A browser without them, or a refusal, is logged once and
// the message is only kept.
#include "platform/services/Push.h"

namespace zuvo {

class WebNotifier : public Notifier {
  public:
    void show(const std::string& title, const std::string& body) override;
    // What this notifier could not show.
    RecordingNotifier unshown;

  private:
    bool told_ = false;
};

}  // namespace zuvo
