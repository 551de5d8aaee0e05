#pragma once
// A full-screen interstitial, loaded when its screen opens and shown only when asked.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/services/Adverts.h"

namespace zuvo {

class Reklaminter : public Component {
  public:
    std::shared_ptr<InterstitialAd> reklamObjesi;

    void awake() override;

    void ReklamInterAc();

    static void describe(ClassBuilder<Reklaminter>& c);

  private:
    Routine waitUntilLoaded();
};

}  // namespace zuvo
