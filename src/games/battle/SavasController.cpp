/*
 * Mirrors the name field into two labels each frame, stores it in the preferences, and shows
 * tmmbtn once the name is long enough. The back key and the exit operation both lead to the main
 * menu.
 */
#include "games/battle/SavasController.h"

#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/core/Utf8.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void SavasController::describe(ClassBuilder<SavasController>& c) {
    c.field("mainInputField", &SavasController::mainInputField)
        .field("tmmbtn", &SavasController::tmmbtn)
        .field("glbtextEngel", &SavasController::glbtextEngel)
        .field("isimtxt", &SavasController::isimtxt)
        .field("playerName", &SavasController::playerName)
        .field("globalEng", &SavasController::globalEng)
        .op("cikis", &SavasController::cikis);
}

void SavasController::start() {
    // Counted in characters, not bytes, so an accented letter uses up one place of the limit.
    mainInputField->setCharacterLimit(static_cast<int>(utf8::length(playerName)));
}

void SavasController::update() {
    // This write has to stay above the read: globalEng still holds the last frame's text here,
    // which gives the store its one-frame delay.
    prefs().set(pref::ask, globalEng);
    globalEng = mainInputField->text();
    glbtextEngel->text = globalEng;
    isimtxt->text = globalEng;
    tmmbtn->setActive(utf8::length(globalEng) > 1);
    if (engine().backPressed()) engine().loadScreen(screens::kMainMenu);
}

void SavasController::cikis() {
    engine().loadScreen(screens::kMainMenu);
}

}  // namespace zuvo
