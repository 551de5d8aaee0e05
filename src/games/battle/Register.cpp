/*
 * Makes the battle's component classes available to screen files, pairing each class with the
 * string that stands for it there. It only fills the registry it is given and keeps no state.
 */
#include "games/battle/Register.h"

#include "games/battle/BattleClock.h"
#include "games/battle/BattleIntro.h"
#include "games/battle/Enemy.h"
#include "games/battle/FPSPlayerControl.h"
#include "games/battle/GalleryImage.h"
#include "games/battle/Health.h"
#include "games/battle/PlayerWalker.h"
#include "games/battle/SavasController.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerBattle(ComponentRegistry& registry) {
    // Each string has to match the screen files letter for letter, so a class may be renamed only
    // if its string stays as it is.
    registry.add<SavasController>("SavasController")
        .add<FPSPlayerControl>("FPSPlayerControl")
        .add<PlayerWalker>("PlayerWalker")
        .add<EnemyAI>("EnemyAI")
        .add<EnemyAttack>("EnemyAttack")
        .add<healthxx>("healthxx")
        .add<HealthBarScript>("HealthBarScript")
        .add<PlayerUIHealth>("PlayerUIHealth")
        .add<PlayerHealth>("PlayerHealth")
        .add<GalleryImage>("GalleryImage")
        .add<BattleClock>("BattleClock")
        .add<BattleIntro>("BattleIntro");
}

}  // namespace zuvo
