#include "games/slots/Register.h"

#include "games/reels/ReelWindow.h"
#include "games/slots/GameControl.h"
#include "games/slots/Row.h"
#include "games/slots/SansText.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

// ReelWindow belongs to the shared reels and is registered here once; the wheel of fate on the
// main menu uses it too.
void registerSlots(ComponentRegistry& registry) {
    registry.add<GameControl>("GameControl")
        .add<Row>("Row")
        .add<SansText>("SansText")
        .add<ReelWindow>("ReelWindow");
}

}  // namespace zuvo
