#pragma once
// The component `TiklamaSes`.
// The click of a button: the sound on the button's own object, played from the start. It is
// heard as the button is pressed, before its handlers run (a button that hides itself would
// be silent after them), so a screen gives a button its click by adding the component and
// the sound, without naming the button's path in its handlers.
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class TiklamaSes : public Component {
  public:
    AudioSource* audioData = nullptr;

    void TiklaCal();
    void onPointerDown() override { TiklaCal(); }

    static void describe(ClassBuilder<TiklamaSes>& c);
};

}  // namespace zuvo
