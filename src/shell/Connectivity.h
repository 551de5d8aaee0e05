#pragma once
// The component `InternetConnection`.
// The connectivity watcher: every few seconds it asks the device whether the internet can be
// reached and covers the screen with its panel when not. Only the retry button takes the panel
// away, and only once a connection is back.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class InternetConnection : public Component {
  public:
    static constexpr float kCheckSeconds = 3;
    // Text keys of the panel's messages, in the user's language.
    static constexpr const char* kLost = "offline_lost";
    static constexpr const char* kStillLost = "offline_still_lost";
    static constexpr const char* kCarrier = "offline_carrier";
    static constexpr const char* kLocal = "offline_local";

    Label* changingText = nullptr;
    std::string m_ReachabilityText;
    GameObject* connect = nullptr;
    float sure = kCheckSeconds;

    void awake() override;
    void update() override;
    void TekrarDene();

    static void describe(ClassBuilder<InternetConnection>& c);
};

}  // namespace zuvo
