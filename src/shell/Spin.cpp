#include "shell/Spin.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

namespace {

// The start of the decoration step that `seconds` falls in (a hair over, so that time summed
// from frames lands on the step it means).
double stepStart(double seconds) {
    return std::floor(seconds * kDecorationStepsPerSecond + 1e-6) / kDecorationStepsPerSecond;
}

}  // namespace

void sihirDonme::describe(ClassBuilder<sihirDonme>&) {}

void sihirDonme::update() {
    const double before = stepStart(time_);
    time_ += deltaTime();
    const double turned = stepStart(time_) - before;
    if (turned > 0)
        gameObject().transform.rotate({0, 0, static_cast<float>(kDegreesPerSecond * turned)});
}

}  // namespace zuvo
