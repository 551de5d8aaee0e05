#pragma once
// The badge of the user's zodiac sign (the profile's sign index, 0 to 11), as the horoscope's
// cover shows it: the horoscope is the reading of that sign. Another value keeps the picture
// the screen gives.
#include "platform/engine/Component.h"

namespace zuvo {

class SignBadge : public Component {
  public:
    // From the first frame the panel is drawn in, and then as the profile changes.
    void awake() override { update(); }
    void update() override;

    static void describe(ClassBuilder<SignBadge>& c);
};

}  // namespace zuvo
