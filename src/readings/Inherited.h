#pragma once
// Lets a derived class's describe() declare the fields of its base class:
//     c.field("sure", inherited<GameControl>(&GameController::sure));
#include <type_traits>

namespace zuvo {

template <class Derived, class Base, class M>
requires std::is_base_of_v<Base, Derived>
constexpr M Derived::*inherited(M Base::*member) {
    return member;
}

}  // namespace zuvo
