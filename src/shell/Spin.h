#pragma once
// Turns a decoration about its own z axis, steadily, whatever the frame rate.
#include "platform/engine/Component.h"

namespace zuvo {

class sihirDonme : public Component {
  public:
    static constexpr float kDegreesPerSecond = 75;

    void update() override;

    static void describe(ClassBuilder<sihirDonme>& c);
};

}  // namespace zuvo
