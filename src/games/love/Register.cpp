/*
 * Pairs the love test's component classes with the strings by which screen files refer to them.
 */
#include "games/love/Register.h"

#include "games/love/Ask.h"
#include "games/love/AskText.h"
#include "games/love/BurcDropAsk.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerLove(ComponentRegistry& registry) {
    registry.add<Ask>("Ask").add<AskText>("AskText").add<BurcDrop_Ask>("BurcDrop_Ask");
}

}  // namespace zuvo
