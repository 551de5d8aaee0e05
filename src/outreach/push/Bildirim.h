#pragma once
// The push bridge: hears the install's registration token (and says only that it came) and the
// messages that arrive while it lives.
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/Push.h"

namespace zuvo {

class bildirim : public Component {
  public:
    void awake() override;
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const PushMessage& GelenMesaj);

    static void describe(ClassBuilder<bildirim>& c);

  private:
    Connection tokenHeard_;
    Connection messageHeard_;
};

}  // namespace zuvo
