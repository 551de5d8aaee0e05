#include "games/battle/Register.h"

#include "games/battle/SavasController.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerBattle(ComponentRegistry& registry) {
    registry.add<SavasController>("SavasController");
}

}  // namespace zuvo
