#pragma once
// The component `GA_Controller`.
// The analytics bridge: starts the analytics service when its screen opens.
#include "platform/engine/Component.h"

namespace zuvo {

class GA_Controller : public Component {
  public:
    void awake() override;

    static void describe(ClassBuilder<GA_Controller>& c);
};

}  // namespace zuvo
