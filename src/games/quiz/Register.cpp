/*
 * Ties the quiz controller's class to the name the registry knows it by.
 */
#include "games/quiz/Register.h"

#include "games/quiz/BilgiController.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerQuiz(ComponentRegistry& registry) {
    registry.add<BilgiController>("BilgiController");
}

}  // namespace zuvo
