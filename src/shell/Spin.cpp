#include "shell/Spin.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void sihirDonme::describe(ClassBuilder<sihirDonme>&) {}

void sihirDonme::update() {
    gameObject().transform.rotate({0, 0, kDegreesPerSecond * deltaTime()});
}

}  // namespace zuvo
