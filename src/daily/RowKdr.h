#pragma once
// One reel of the wheel of fate: it spins on the wheel's own pull and tells the picture of the
// symbol it stands on.
#include <optional>

#include "games/reels/Reel.h"

namespace zuvo {

class RowKdr : public Reel {
  public:
    RowKdr();

    GameObject* rowi = nullptr;  // the reel whose position picks the picture
    int imgint = 0;
    GameObject* imgobj = nullptr;  // carries the kaderimg

    // The picture number of the symbol the reel stands on; nothing between symbols.
    [[nodiscard]] std::optional<int> restingPicture() const;

    void awake() override;
    void update() override;

    static void describe(ClassBuilder<RowKdr>& c);
};

}  // namespace zuvo
