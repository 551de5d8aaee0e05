#include "app/ProcessState.h"

#include "games/battle/BattleState.h"
#include "daily/KaderCark.h"
#include "daily/TimeManager.h"
#include "games/slots/GameControl.h"
#include "localization/GameMultiLang.h"
#include "outreach/adverts/Reklam.h"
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
    // The wheel of fate's pull, heard by its own reels only.
    kaderCark::HandlePulled.clear();
    // The time service's live instance.
    TimeManager::sharedInstance = nullptr;
    // The battle's lives, and both healths, which outlive the battle screen.
    BattleState::reset();
    // The banner that every screen's Reklam shares.
    Reklam::reklamObjesi.reset();
}

}  // namespace zuvo
