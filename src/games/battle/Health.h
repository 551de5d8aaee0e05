#pragma once
// The components `HealthBarScript`, `PlayerHealth` and `PlayerUIHealth`.
// The battle's health bars and its end: the enemy heals, dies, respawns and runs out of lives
// (HealthBarScript); the player's bar shows the game-over or the win state (PlayerUIHealth);
// and the lives are re-armed after a win (PlayerHealth). Screen order matters: the win is seen
// by the first two before PlayerHealth re-arms the lives, so PlayerHealth comes after them.
#include "games/battle/BattleClock.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class HealthBarScript : public OnBattleClock {
  public:
    static constexpr int kField = 50;  // the enemy respawns within 50 x 50 units

    Image* healthBar = nullptr;
    float maxHealth = 100;
    float tx = 0, ty = 0;  // the last respawn point
    GameObject* enemy = nullptr;
    GameObject* wincanvas = nullptr;

    void start() override;
    void update() override;
    static void describe(ClassBuilder<HealthBarScript>& c);
};

class PlayerUIHealth : public Component {
  public:
    Image* healthBar = nullptr;
    float maxHealth = 100;
    GameObject* GOCanvas = nullptr;
    GameObject* WinCanvas = nullptr;
    GameObject* uicanvas = nullptr;
    GameObject* Enemy = nullptr;
    GameObject* canbar = nullptr;
    GameObject* silah = nullptr;

    void start() override;
    void update() override;
    // The end panels' button: the main menu.
    void menuyegit();
    static void describe(ClassBuilder<PlayerUIHealth>& c);

  private:
    void endWith(GameObject* panel);
};

class PlayerHealth : public Component {
  public:
    GameObject* GOCanvas = nullptr;
    void start() override;
    void update() override;
    static void describe(ClassBuilder<PlayerHealth>& c);
};

}  // namespace zuvo
