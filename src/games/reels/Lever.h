#pragma once
// A machine's lever: down in three steps, the pull event at the bottom (the reels start then,
// 0.3 s after the click), and up again. `moving` is true for the whole swing, so that a second
// click inside it can be refused.
#include "platform/engine/Routine.h"

namespace zuvo {

class Event;
struct Transform;

namespace reels {

Routine pullLever(Transform& handle, Event& pulled, bool& moving);

}  // namespace reels
}  // namespace zuvo
