/*
 * Takes a game screen from creation to the stored wish, with the preference store as the shared
 * state. awake hides the OK button, Analizz swaps the analyse button for the loading object, and
 * loadingPause counts that object's time until it reveals the reading. Anasayfagit then moves the
 * slot counter on, so it has to run ahead of the reading's kayit, which reads that counter back.
 */
#include "readings/GameController.h"

#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "readings/WishSlots.h"

namespace zuvo {

void GameController::describe(ClassBuilder<GameController>& c) {
    c.field("devamsayi", &GameController::devamsayi)
        .field("tamamint", &GameController::tamamint)
        .field("globalHyl", &GameController::globalHyl)
        .field("sure", &GameController::sure)
        .field("AnalizBtn", &GameController::AnalizBtn)
        .field("loadingObj", &GameController::loadingObj)
        .field("metinObj", &GameController::metinObj)
        .field("tamambuton", &GameController::tamambuton)
        .field("geributon", &GameController::geributon)
        .op("Analizz", &GameController::Analizz)
        .op("devam_oyunagirdi", &GameController::devam_oyunagirdi)
        .op("Anasayfagit", &GameController::Anasayfagit)
        .op("Cikis", &GameController::Cikis);
}

void GameController::awake() {
    tamambuton->setActive(false);
    awakeGame();
}

void GameController::Analizz() {
    AnalizBtn->setActive(false);
    loadingObj->setActive(true);
}

// Works on the field, so copyKeys must have filled it first: from the initial 0 this would store
// -1, whatever count the store held.
void GameController::devam_oyunagirdi() {
    devamsayi -= 1;
    prefs().set(pref::devamsayi, devamsayi);
}

void GameController::Anasayfagit() {
    // A second OK (or OK and the back key in one frame) before the switch would fill two
    // slots with one result.
    if (finished_) return;
    finished_ = true;
    // The new counter and the wish use the same slot number: a stored 2 gives slot 3, a stored 6
    // gives slot 1.
    int slot = slots::next(prefs().get(pref::tmm));
    prefs().set(pref::tmm, slot);
    prefs().setText(slots::kWish.key(slot), globalHyl);
    if (const char* event = finishEvent(slot))
        analytics().designEvent(event, static_cast<float>(devamsayi));
    // Takes effect at the end of the frame, after the reading has recorded its half.
    engine().loadScreen(screens::kMainMenu);
}

void GameController::Cikis() {
    engine().loadScreen(screens::kMainMenu);
}

void GameController::copyKeys() {
    devamsayi = prefs().get(pref::devamsayi);
    tamamint = prefs().get(pref::tmm);
    globalHyl = prefs().get(pref::globalHyl);
}

void GameController::loadingPause(PauseOrder order) {
    auto addFrame = [&] {
        if (loadingObj->activeSelf()) sure += deltaTime();
    };
    if (order == PauseOrder::AddThenCheck) addFrame();
    // loadingPause never resets sure, so from 10 seconds on this branch runs on each call and
    // keeps the four objects in their final state.
    if (sure >= kLoadingSeconds) {
        loadingObj->setActive(false);
        metinObj->setActive(true);
        tamambuton->setActive(true);
        geributon->setActive(false);
    }
    if (order == PauseOrder::CheckThenAdd) addFrame();
}

}  // namespace zuvo
