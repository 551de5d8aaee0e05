#pragma once
// The component `sihirDonme`.
// Turns a decoration about its own z axis, steadily, whatever the frame rate: in the
// decorations' steps, so that a screen at rest apart from it is not drawn every frame.
#include "platform/engine/Component.h"

namespace zuvo {

class sihirDonme : public Component {
  public:
    static constexpr float kDegreesPerSecond = 75;

    void update() override;

    static void describe(ClassBuilder<sihirDonme>& c);

  private:
    double time_ = 0;  // seconds turned; the angle follows it, so no step is lost
};

}  // namespace zuvo
