#pragma once
// Reachability in the browser: a page sees no interfaces, only whether the browser says it is
// online (`navigator.onLine`), which counts as a local network; its `online` and `offline`
// events keep the answer current and are logged.
#include "platform/services/Reachability.h"

namespace zuvo {

class WebReachability : public Reachability {
  public:
    WebReachability();
    ~WebReachability() override;
    WebReachability(const WebReachability&) = delete;
    WebReachability& operator=(const WebReachability&) = delete;

    [[nodiscard]] Reach current() const override { return online_ ? Reach::LocalNetwork : Reach::None; }
    // The browser's event (WebReachability.js).
    void changed(bool online);

  private:
    bool online_;
};

}  // namespace zuvo
