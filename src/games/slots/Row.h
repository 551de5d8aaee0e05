#pragma once
// One reel of the slot machine: it spins on the machine's pull.
#include "games/reels/Reel.h"

namespace zuvo {

class Row : public Reel {
  public:
    Row();

    static void describe(ClassBuilder<Row>& c);
};

}  // namespace zuvo
