/*
 * Initialises analytics once from awake; the component exposes no fields or operations.
 */
#include "outreach/push/GAController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/services/Analytics.h"

namespace zuvo {

void GA_Controller::describe(ClassBuilder<GA_Controller>&) {}

void GA_Controller::awake() {
    analytics().initialize();
}

}  // namespace zuvo
