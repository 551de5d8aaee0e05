#pragma once
// The angel cards: a deck of twenty behind a cover that 5 diamonds or a rewarded video lift
// each time the panel is opened; each draw shows one more card.
#include <vector>

#include "platform/engine/Component.h"

namespace zuvo {

class Button;

class MelekKarti : public Component {
  public:
    static constexpr int kCards = 20;

    std::vector<GameObject*> kartlar;  // entries 1 to 20 are drawn, entry 0 never
    int kint = 0;
    int elmassayi = 0;
    GameObject* dtyok = nullptr;
    int melekekran = 0;
    int melektesin = 0;
    GameObject* melekPanel = nullptr;
    GameObject* melekSonuc = nullptr;
    GameObject* melekToplu = nullptr;
    GameObject* a2 = nullptr;
    // Pressable while a drawn card lies face up, so that only a drawn card is shared.
    Button* shareButton = nullptr;

    void awake() override;
    void update() override;

    void Melektesin();
    void DTdevamMelek();
    void KartlariKariştir();
    void KartlariKapat();

    static void describe(ClassBuilder<MelekKarti>& c);

  private:
    void writeCards();
    void canShare(bool yes);
};

}  // namespace zuvo
