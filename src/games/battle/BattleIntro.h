#pragma once
// The battle's intro: what the battle is about and how it is played, with the choice of the
// touch pad's swipe-in mode. It shows at the start of the first battle until its button closes
// it, and not again once closed (the store keeps that); the play screen's help button shows
// it again. The battle's clock stands still while it shows.
#include "platform/engine/Component.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class BattleIntro : public Component {
  public:
    void start() override;
    // Its button: the panel goes, and the store remembers that it was seen.
    void Close();
    static void describe(ClassBuilder<BattleIntro>& c);
};

}  // namespace zuvo
