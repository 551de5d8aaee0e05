#pragma once
// The component `kaderCark`.
// The wheel of fate: one pull of its own three reels tells a fate score out of 100 and shows a
// picture for the symbol fate picked. It opens for the day with 5 diamonds or a rewarded video
// and shows its finished panel from 18 seconds after the pull until the next daily reward.
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace zuvo {

class Image;
class Label;
class RowKdr;
struct AudioSource;
struct Transform;

class kaderCark : public Component {
  public:
    // The wheel's own pull: only its reels hear it, never the slot machine's.
    static inline Event HandlePulled;

    static constexpr float kEndSeconds = 18.0f;

    Label* prizeText = nullptr;
    std::array<RowKdr*, 3> rows{};
    Transform* handle = nullptr;
    int prizeValue = 0;
    int prizeValues = 0;
    bool resultsChecked = false;
    Label* kalansans = nullptr;  // "x1", "x0" after the pull
    float bittisuresi = kEndSeconds;
    AudioSource* audioData = nullptr;
    Label* yuzdelik = nullptr;
    int kdrint = 0;
    GameObject* kdrtoplu = nullptr;
    GameObject* kdroyun = nullptr;
    GameObject* kdrbitti = nullptr;
    int elmassayi = 0;
    GameObject* dtyok = nullptr;
    GameObject* closeobj = nullptr;
    Image* waitBar = nullptr;  // fills over the wait from the pull to the finished panel
    int kaderdesin = 0;
    int kaderekran = 0;

    void awake() override;
    void update() override;
    void onPointerClick() override { Pull(); }
    // The pull: a click on the wheel's pull area, or its spin button.
    void Pull();

    Routine PullHandle();
    void CheckResults();
    void DTdevamKDR();
    void KaderdesinK();
    void KaderdeDegilsin();
    void RewardKader();

    [[nodiscard]] bool allStopped() const;

    static void describe(ClassBuilder<kaderCark>& c);

  private:
    // The wheel has one pull a visit; the counter tells whether it has gone.
    [[nodiscard]] bool pulled() const;
    bool leverMoving_ = false;
};

}  // namespace zuvo
