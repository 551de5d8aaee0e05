#pragma once
// The component `gunlukburc`.
// The daily horoscope: the day's reading behind a cover that 5 diamonds or a rewarded video
// lift until the next daily reward. While the user is in its panel, a video unlocks it instead
// of paying gold.
#include "platform/engine/Component.h"

namespace zuvo {

class gunlukburc : public Component {
  public:

    int elmassayi = 0;
    GameObject* dtyok = nullptr;
    GameObject* toplusayfa = nullptr;
    GameObject* gunlukmetin = nullptr;
    int gunlukekran = 0;
    int gunlukte = 0;

    void awake() override;
    void update() override;

    void gunluktesin();
    void gunlukteDegilsin();
    void DTdevam();
    // The video button calls the rewarded video itself.
    void RKLMdevam() {}

    static void describe(ClassBuilder<gunlukburc>& c);
};

}  // namespace zuvo
