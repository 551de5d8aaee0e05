#include "games/quiz/Register.h"

#include "games/quiz/BilgiController.h"
#include "games/quiz/BilgiText.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

// Adds the quiz's two components, each under its own class name; add calls can be chained.
void registerQuiz(ComponentRegistry& registry) {
    registry.add<BilgiController>("BilgiController").add<BilgiText>("BilgiText");
}

}  // namespace zuvo
