#include "app/ProcessState.h"

#include "games/slots/GameControl.h"
#include "localization/GameMultiLang.h"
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
}

}  // namespace zuvo
