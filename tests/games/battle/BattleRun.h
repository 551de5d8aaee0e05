#pragma once
// The battle screen in a headless run, with the wish and the obstacle as the main menu left
// them and the battle state as at process start.
#include <string>

#include "games/battle/BattleState.h"
#include "games/battle/Enemy.h"
#include "games/battle/FPSPlayerControl.h"
#include "names/StoreKeys.h"
#include "shell/Control.h"
#include "support/AppRun.h"

namespace zuvo::testing {

class BattleRun : public AppRun {
  public:
    BattleRun() {
        BattleState::reset();
        control::globalHyl = "yeni iş";
        control::globalEng = "korku";
    }
    ~BattleRun() { BattleState::reset(); }

    // The battle before its first frame, with the player placed at `player` (x, z). Its
    // intro was closed in an earlier battle, unless `introSeen` is false.
    void enter(Vec2 player = {25, 8}, bool introSeen = true) {
        if (introSeen) store().set(pref::savasyardim, 1);
        load(screens::kBattle);
        object("Player").transform.position = {player.x, 0, player.y};
    }
    FPSPlayerControl& player() { return component<FPSPlayerControl>(); }
    GameObject& enemy() { return object("Enemy"); }
    // Holds the enemy still where it stands (it would turn and walk at the player).
    void freezeEnemy() { enemy().getComponent<EnemyAI>()->enabled = false; }
    void act(const std::string& failure) {
        if (!failure.empty()) ADD_FAILURE() << failure;
    }
};

}  // namespace zuvo::testing
