#pragma once
// The wish suggestions: one of two lists of 24 buttons, picked at random when the panel is
// created; button N puts the translation of its suggestion key into the wish field.
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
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

    static void describe(ClassBuilder<RandomButton>& c) {
        c.field("dilekinput", &RandomButton::dilekinput)
            .field("Buttonsrandom", &RandomButton::Buttonsrandom)
            .field("buttonlist1", &RandomButton::buttonlist1)
            .field("buttonlist2", &RandomButton::buttonlist2);
        describeButtons(c, std::make_integer_sequence<int, kButtons>{});
    }

  private:
    template <int... I>
    static void describeButtons(ClassBuilder<RandomButton>& c, std::integer_sequence<int, I...>) {
        (c.op(("b" + std::to_string(I + 1)).c_str(), &RandomButton::b<I + 1>), ...);
    }
};

}  // namespace zuvo
