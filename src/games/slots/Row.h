#pragma once
// One reel of the slot machine: a strip of symbols that spins when the lever is pulled and
// stops on a random symbol. The reel's transform y is the strip position.
#include <string>

#include "platform/engine/Component.h"

namespace zuvo {

class Row : public Component {
  public:
    int randomValue = 0;     // stop count of the current spin
    float timeInterval = 0;  // wait after each step of the spin
    bool rowStopped = true;
    std::string stoppedSlot;  // the symbol stopped on; empty while spinning or between symbols

    void awake() override;
    void onDestroy() override;
    void StartRotating();

    // The strip position in quarter units.
    [[nodiscard]] int quarters() const { return quarters_; }

    static void describe(ClassBuilder<Row>& c);

  private:
    Routine Rotate();
    void step();
    int quarters_ = 0;
};

}  // namespace zuvo
