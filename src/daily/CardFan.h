#pragma once
// The angel cards drawn in one visit stay shown, and all of them lie in one place: this fans
// the shown cards out behind the one on top (the last shown child, which the draw brings to
// the front), turned alternately left and right a little more for each card further back, so
// that every card drawn is seen and the top one is read upright.
#include "platform/engine/Component.h"

namespace zuvo {

class CardFan : public Component {
  public:
    float degrees = 5.0f;  // the turn of each step back
    float shift = 26.0f;   // canvas units aside for each step back
    int steps = 3;         // cards further back lie under the last step

    void lateUpdate() override;

    static void describe(ClassBuilder<CardFan>& c);
};

}  // namespace zuvo
