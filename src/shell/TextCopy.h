#pragma once
// Keeps one label showing what another shows: a slot's detail view repeats its row's wish,
// title and percentage. It sits on an object that stays active, so a view that is opened
// already shows its texts in the frame it appears.

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class TextCopy : public Component {
  public:
    Label* source = nullptr;
    Label* target = nullptr;

    void update() override;

    static void describe(ClassBuilder<TextCopy>& c);
};

}  // namespace zuvo
