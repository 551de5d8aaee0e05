/*
 * Connects a slot reel to the machine's pull event; Reel does the spinning.
 */
#include "games/slots/Row.h"

#include "games/slots/GameControl.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

// HandlePulled is static, so a reel needs no GameControl object to be built.
Row::Row() : Reel(GameControl::HandlePulled) {}

void Row::describe(ClassBuilder<Row>& c) {
    c.base<Reel>();
}

}  // namespace zuvo
