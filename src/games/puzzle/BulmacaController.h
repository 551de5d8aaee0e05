#pragma once
// The memory-card puzzle's game controller: the 60-second countdown, which starts on request
// and stops when the board is solved, the lost panel once it runs out, and the shared finish.
#include "platform/widgets/Widgets.h"
#include "readings/AnalysedGame.h"

namespace zuvo {

class BulmacaController : public AnalysedGame {
  public:
    static constexpr float kSeconds = 60.0f;

    Label* zamantext = nullptr;  // the seconds left
    float zaman = kSeconds;
    int zmnaktif = 0;       // 1 once the countdown runs
    Text3D* scr = nullptr;  // the score label
    int altinsayi = 0;
    GameObject* kaybettincnv = nullptr;  // the lost panel
    GameObject* oyuncnv = nullptr;       // the game panel

    // Starts the countdown.
    void zamanaktiflesti() { zmnaktif = 1; }
    void update() override;

    [[nodiscard]] const char* finishEvent(int slot) const override;

    // The whole number shown for `seconds`: the nearest, ties to the even one.
    [[nodiscard]] static int shownSeconds(float seconds);

    static void describe(ClassBuilder<BulmacaController>& c);

  private:
    void awakeGame() override;
    [[nodiscard]] bool solved() const;
};

}  // namespace zuvo
