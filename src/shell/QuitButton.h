#pragma once
// The component `ApplicationManager`.
// A button that ends the app the clean way: the run writes the store out before it exits.
#include "platform/engine/Component.h"

namespace zuvo {

class ApplicationManager : public Component {
  public:
    void Quit();

    static void describe(ClassBuilder<ApplicationManager>& c);
};

}  // namespace zuvo
