#pragma once
// One reel: a strip of symbols that spins when its machine's pull event is raised and stops on
// a random symbol. The reel's transform y is the strip position. Each machine's reel derives
// from it and names the event it listens to.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace zuvo {

class Event;

class Reel : public Component {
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

    static void describe(ClassBuilder<Reel>& c);

  protected:
    explicit Reel(Event& pulled) : pulled_(&pulled) {}

  private:
    Routine Rotate();
    void step();
    Event* pulled_;
    int quarters_ = 0;
};

}  // namespace zuvo
