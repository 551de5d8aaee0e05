#pragma once
// The wish suggestions: one of two lists of 24 buttons, picked at random when the panel is
// created; button N puts the translation of its suggestion key into the wish field.
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class RandomButton : public Component {
  public:
    static constexpr int kButtons = 48;

    TextField* dilekinput = nullptr;
    int Buttonsrandom = 0;  // the list shown: 1 or 2
    GameObject* buttonlist1 = nullptr;
    GameObject* buttonlist2 = nullptr;

    void awake() override;
    // Handler of button N, 1 to 48.
    void suggest(int button);
    template <int N>
    void b() {
        suggest(N);
    }

    static void describe(ClassBuilder<RandomButton>& c);
};

}  // namespace zuvo
