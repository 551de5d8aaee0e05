#include "readings/WishSlots.h"

namespace zuvo::wishslots {

int next(int counter) {
    // A counter that no finish could have written (a damaged store) starts the ring again
    // rather than writing keys of a slot that does not exist.
    return counter >= 1 && counter < kSlotCount ? counter + 1 : 1;
}

}  // namespace zuvo::wishslots
