#pragma once
// On a card's face: a tap on a card that lies behind others brings the card to the top of its
// pile, so that each angel card drawn in a visit can be read again.
#include "platform/engine/Component.h"

namespace zuvo {

class CardToTop : public Component {
  public:
    void onPointerClick() override;

    static void describe(ClassBuilder<CardToTop>& c);
};

}  // namespace zuvo
