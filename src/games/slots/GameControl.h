#pragma once
// The slot machine: three pulls of the lever spin the three reels, every stop is scored, and
// the prizes of the visit add up to the prize total that the luck reading turns into the
// wish's percentage.
#include <array>
#include <string>

#include "platform/engine/Event.h"
#include "platform/widgets/Widgets.h"
#include "readings/AnalysedGame.h"

namespace zuvo {

class Row;

class GameControl : public AnalysedGame {
  public:
    // Raised once per pull when the lever is down; every reel of every loaded screen hears it.
    static inline Event HandlePulled;

    static constexpr float kEndSeconds = 11.0f;

    Label* prizeText = nullptr;
    std::array<Row*, 3> rows{};
    Transform* handle = nullptr;
    int prizeValue = 0;  // prize of the latest pull; 0 while a reel spins
    bool resultsChecked = false;
    Label* kalansans = nullptr;  // pulls left: "x3" ... "x0"
    float bittisuresi = kEndSeconds;
    GameObject* Devam = nullptr;
    GameObject* Cevirr = nullptr;
    Label* toplamsans = nullptr;
    int prizeValues = 0;  // prize total of this visit
    AudioSource* audioData = nullptr;
    int altinsayi = 0;

    void update() override;
    // A click on the machine's pull area.
    void onPointerClick() override;

    Routine PullHandle();
    void CheckResults();
    // Hands the prize total to the reading.
    void devamke();
    // Starts the next visit from nothing once the luck reading has recorded the result.
    void clearPrizeTotal() { prizeValues = 0; }

    [[nodiscard]] const char* finishEvent(int slot) const override;
    [[nodiscard]] bool allStopped() const;
    [[nodiscard]] bool leverMoving() const { return leverMoving_; }

    static void describe(ClassBuilder<GameControl>& c);

  private:
    void awakeGame() override;
    void stepCounter();
    bool leverMoving_ = false;
};

}  // namespace zuvo
