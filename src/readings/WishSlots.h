#pragma once
// The ring of wish slots: results fill the six slots in turn, the oldest one first once all
// six are in use. The keys of a slot are in names/SlotKeys.h.
#include "names/SlotKeys.h"

namespace zuvo::wishslots {

// The slot the next result goes to: 1 after 6, and after the fresh-install 0.
int next(int counter);

}  // namespace zuvo::wishslots
