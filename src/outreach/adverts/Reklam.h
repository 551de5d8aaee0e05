#pragma once
// The banner at the bottom of every screen but the main menu. One banner is held for the
// whole process, so that the screen that closes it need not be the one that opened it.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/services/Adverts.h"

namespace zuvo {

class Reklam : public Component {
  public:
    static inline std::shared_ptr<BannerView> reklamObjesi;

    void awake() override;

    void BannerGoster();
    void BannerKapat();

    static void describe(ClassBuilder<Reklam>& c);
};

}  // namespace zuvo
