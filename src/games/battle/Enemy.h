#pragma once
// The components `EnemyAI`, `EnemyAttack` and `healthxx`.
// The enemy that stands for the obstacle: it turns to the player and walks at them
// (EnemyAI), hits them when close and in front (EnemyAttack), and loses health to shots
// (healthxx).
#include "games/battle/BattleClock.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class EnemyAI : public OnBattleClock {
  public:
    static constexpr int kStopDistance = 6;

    Transform* target = nullptr;  // the player's, found each frame by the tag "Player"
    int moveSpeed = 3;
    int rotationSpeed = 3;
    int maxdistance = kStopDistance;
    Transform* myTransform = nullptr;

    void awake() override;
    void update() override;
    static void describe(ClassBuilder<EnemyAI>& c);
};

class EnemyAttack : public OnBattleClock {
  public:
    static constexpr float kReach = 6.5f;
    static constexpr float kEffectOff = 6.8f;
    static constexpr float kDamage = 10;

    GameObject* target = nullptr;  // the player
    float attackTime = 0;
    float coolDown = 1;
    GameObject* enemyparticle = nullptr;

    void start() override;
    void update() override;
    // One attack: 10 of the player's health when close and in front.
    void Attack();
    static void describe(ClassBuilder<EnemyAttack>& c);

  private:
    [[nodiscard]] float distanceToTarget() const;
};

class healthxx : public Component {
  public:
    static constexpr float kShotDamage = 10;
    void onCollisionEnter(GameObject& other) override;
};

}  // namespace zuvo
