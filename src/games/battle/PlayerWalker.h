#pragma once
// Walking and looking in the battle: the on-screen joystick walks the player's character,
// the touch pad turns the body (left and right) and the eyes (up and down).
#include <string>

#include "games/battle/BattleClock.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class PlayerWalker : public OnBattleClock {
  public:
    std::string joystick = "MoveJoystick";
    std::string touchPad = "FreeLookTouchPad";
    float walkSpeed = 5;     // units per second at full tilt
    float lookSpeed = 0.2f;  // degrees per canvas unit of the pad
    float maxPitch = 60;     // degrees up or down
    Transform* eyes = nullptr;

    void update() override;
    static void describe(ClassBuilder<PlayerWalker>& c);
};

}  // namespace zuvo
