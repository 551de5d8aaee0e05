/*
 * Makes the memory puzzle's classes available to screen files, each under its own string. A string
 * must stay as the screen files spell it, whatever happens to the class name.
 */
#include "games/puzzle/Register.h"

#include "games/puzzle/BulmacaController.h"
#include "games/puzzle/BulmacaText.h"
#include "games/puzzle/MainCard.h"
#include "games/puzzle/SceneController.h"
#include "games/puzzle/UIButton.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerPuzzle(ComponentRegistry& registry) {
    registry.add<SceneController>("SceneController")
        .add<MainCard>("MainCard")
        .add<UIButton>("UIButton")
        .add<BulmacaController>("BulmacaController")
        .add<BulmacaText>("BulmacaText");
}

}  // namespace zuvo
