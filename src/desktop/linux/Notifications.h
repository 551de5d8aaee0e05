#pragma once
// Desktop notifications through the session's notification service (D-Bus), sent without
// waiting for its answer so that a frame never waits on it.
#include <string>

#include "platform/services/Push.h"

typedef struct _GDBusConnection GDBusConnection;

namespace zuvo {

struct GioApi;

class DesktopNotifier : public Notifier {
  public:
    DesktopNotifier() = default;
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void show(const std::string& title, const std::string& body) override;

  private:
    // The session bus, found on first use; a session without one logs once and shows nothing.
    GDBusConnection* bus();

    const GioApi* gio_ = nullptr;  // opened with the bus
    GDBusConnection* bus_ = nullptr;
    bool tried_ = false;
};

}  // namespace zuvo
