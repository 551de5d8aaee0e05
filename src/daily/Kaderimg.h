#pragma once
// The component `kaderimg`.
// The wheel of fate's picture: the one of the symbol the reel stands on, and no other.
#include <array>

#include "platform/engine/Component.h"

namespace zuvo {

class kaderimg : public Component {
  public:
    int imgint = 0;
    std::array<GameObject*, 8> i{};  // "i1" ... "i8"

    void update() override;

    static void describe(ClassBuilder<kaderimg>& c);
};

}  // namespace zuvo
