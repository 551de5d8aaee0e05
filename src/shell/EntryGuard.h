#pragma once
// The component `ilk_giris`.
// The entry guard of the main menu: a user who has not finished the intro ("ilkk" = 0) is
// handed over to the intro "masal" before the guarded screen shows anything.
#include "platform/engine/Component.h"

namespace zuvo {

class ilk_giris : public Component {
  public:
    int ilkgiris = 0;  // copy of "ilkk"

    void awake() override;

    static void describe(ClassBuilder<ilk_giris>& c);
};

}  // namespace zuvo
