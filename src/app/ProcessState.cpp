#include "app/ProcessState.h"

#include "games/battle/BattleState.h"
#include "games/slots/GameControl.h"
#include "localization/GameMultiLang.h"
#include "services/adverts/Reklam.h"
#include "shell/Control.h"

namespace zuvo {

void resetProcessState() {
    // The translation lookup's live instance and the table it loaded.
    GameMultiLang::Instance = nullptr;
    GameMultiLang::Fields.clear();
    // The wish and its obstacle as typed on the main menu.
    control::globalHyl.clear();
    control::globalEng.clear();
    // The slot machine's pull, heard by every reel of every screen.
    GameControl::HandlePulled.clear();
    // The battle's lives, and both healths, which outlive the battle screen.
    BattleState::reset();
    // The banner that every screen's Reklam shares.
    Reklam::reklamObjesi.reset();
}

}  // namespace zuvo
