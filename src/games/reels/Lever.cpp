/*
 * Swings a lever as a routine that raises the pull event between the downward and the upward
 * steps.
 */
#include "games/reels/Lever.h"

#include "platform/core/Math.h"
#include "platform/engine/Event.h"

namespace zuvo::reels {

// The three references are used across the waits, so what they refer to must outlive the routine.
Routine pullLever(Transform& handle, Event& pulled, bool& moving) {
    moving = true;
    for (float degrees : {0.0f, 5.0f, 10.0f}) {
        handle.rotate({0, 0, degrees});
        co_await Seconds{0.1f};
    }
    pulled.raise();
    for (float degrees : {0.0f, -5.0f, -10.0f}) {
        handle.rotate({0, 0, degrees});
        co_await Seconds{0.1f};
    }
    moving = false;
}

}  // namespace zuvo::reels
