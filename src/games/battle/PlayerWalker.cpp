/*
 * Turns touch input into the player's movement, one frame at a time. The pad's drag is applied
 * first, to the body's yaw and the eyes' pitch, and the stick's step is then taken along the new
 * heading. A stopped battle clock freezes both.
 */
#include "games/battle/PlayerWalker.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/world/Space.h"

namespace zuvo {

void PlayerWalker::describe(ClassBuilder<PlayerWalker>& c) {
    c.field("joystick", &PlayerWalker::joystick)
        .field("touchPad", &PlayerWalker::touchPad)
        .field("walkSpeed", &PlayerWalker::walkSpeed)
        .field("lookSpeed", &PlayerWalker::lookSpeed)
        .field("maxPitch", &PlayerWalker::maxPitch)
        .field("eyes", &PlayerWalker::eyes);
}

void PlayerWalker::update() {
    if (battleStopped()) return;
    const TouchControls& controls = engine().controls();
    Transform& body = gameObject().transform;
    Vec2 look = controls.delta(touchPad);
    body.rotation.y += look.x * lookSpeed;
    // The limit keeps the view from tipping over: at 50 degrees, a drag of 100 units adds 20 but
    // stops at 60.
    eyes->rotation.x = std::clamp(eyes->rotation.x + look.y * lookSpeed, -maxPitch, maxPitch);

    Vec2 stick = controls.axis(joystick);
    if (stick.x == 0 && stick.y == 0) return;
    // Only the yaw goes in, so looking up or down neither lifts nor shortens the step. Columns 2
    // and 0 are the body's own z and x axes in the world.
    glm::mat4 turn = rotationMatrix({0, body.rotation.y, 0});
    glm::vec3 forward(turn[2]), right(turn[0]);
    glm::vec3 step = (forward * stick.y + right * stick.x) * (walkSpeed * deltaTime());
    // With a controller the physics carries out the step; otherwise the position is changed
    // directly.
    if (gameObject().controller)
        engine().physics().move(gameObject(), fromGlm(step));
    else
        body.position = fromGlm(toGlm(body.position) + step);
}

}  // namespace zuvo
