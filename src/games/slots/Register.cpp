#include "games/slots/Register.h"

#include "games/slots/GameControl.h"
#include "games/slots/ReelWindow.h"
#include "games/slots/Row.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerSlots(ComponentRegistry& registry) {
    registry.add<GameControl>("GameControl").add<Row>("Row").add<ReelWindow>("ReelWindow");
}

}  // namespace zuvo
