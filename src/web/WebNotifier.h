#pragma once
// Notifications through the browser's Notification API: shown when the user allows them; the
// first one asks for the permission. A browser without them, or a refusal, is logged once.
#include "platform/services/Push.h"

namespace zuvo {

class WebNotifier : public Notifier {
  public:
    void show(const std::string& title, const std::string& body) override;

  private:
    bool told_ = false;
};

}  // namespace zuvo
