#pragma once
// The battle's clock stands still while something covers the battlefield: a panel of the
// screen (the intro, the pictures, the connectivity notice), a picture chooser that is open,
// or whatever lies over the screens (an advert, the share sheet, the picture browser). Then
// the time played does not count, the enemy neither walks, attacks nor heals, and the player
// neither walks nor shoots: a user choosing a picture cannot lose meanwhile.
#include <vector>

#include "platform/engine/Component.h"

namespace zuvo {

template <class T>
class ClassBuilder;
class GalleryImage;

class BattleClock : public Component {
  public:
    std::vector<GameObject*> covers;      // panels that stop the battle while they show
    std::vector<GalleryImage*> choosers;  // picture prompts whose chooser may be open

    [[nodiscard]] bool stopped() const;
    static void describe(ClassBuilder<BattleClock>& c);
};

// A part of the battle that keeps to the battle's clock (the screen's, when it has one).
class OnBattleClock : public Component {
  protected:
    [[nodiscard]] bool battleStopped() const;
    // The frame's time, or 0 while the battle stands still.
    [[nodiscard]] float battleTime() const { return battleStopped() ? 0 : deltaTime(); }

  private:
    mutable const BattleClock* clock_ = nullptr;
    mutable bool lookedUp_ = false;
};

}  // namespace zuvo
