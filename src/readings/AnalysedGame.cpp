/*
 * Runs the shared course of an analysed game, from spending a continue to storing the wish and
 * returning to the main menu. The preference store holds the lasting values, and the fields are
 * copies refreshed from it. The analyse button shows the loading object, whose active state lets
 * the pause count time; when the pause is over, the OK button appears. OK then advances the slot
 * before anything is stored under it, because the reading looks up the same slot afterwards.
 */
#include "readings/AnalysedGame.h"

#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Overlays.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "names/SlotKeys.h"

namespace zuvo {

void AnalysedGame::describe(ClassBuilder<AnalysedGame>& c) {
    c.field("devamsayi", &AnalysedGame::devamsayi)
        .field("tamamint", &AnalysedGame::tamamint)
        .field("globalHyl", &AnalysedGame::globalHyl)
        .field("sure", &AnalysedGame::sure)
        .field("AnalizBtn", &AnalysedGame::AnalizBtn)
        .field("loadingObj", &AnalysedGame::loadingObj)
        .field("loadingBar", &AnalysedGame::loadingBar)
        .field("metinObj", &AnalysedGame::metinObj)
        .field("tamambuton", &AnalysedGame::tamambuton)
        .field("geributon", &AnalysedGame::geributon)
        .optionalField("clockStopsUnder", &AnalysedGame::clockStopsUnder)
        .op("Analizz", &AnalysedGame::Analizz)
        .op("devam_oyunagirdi", &AnalysedGame::devam_oyunagirdi)
        .op("Anasayfagit", &AnalysedGame::Anasayfagit)
        .op("Cikis", &AnalysedGame::Cikis);
}

void AnalysedGame::awake() {
    // A press before the first update (a fast tap, a script) spends from the stored count.
    copyKeys();
    tamambuton->setActive(false);
    // Runs last, so the game's own hook finds the keys copied and the OK button already hidden.
    awakeGame();
}

float AnalysedGame::playTime() const {
    return screenCovered(engine().overlays(), clockStopsUnder) ? 0 : deltaTime();
}

void AnalysedGame::Analizz() {
    AnalizBtn->setActive(false);
    loadingObj->setActive(true);
}

// The new count must be stored at once, since the next copyKeys overwrites the field with the
// stored value.
void AnalysedGame::devam_oyunagirdi() {
    devamsayi -= 1;
    prefs().set(pref::devamsayi, devamsayi);
}

void AnalysedGame::Anasayfagit() {
    // A second OK (or OK and the back key in one frame) before the switch would fill two
    // slots with one result.
    if (finished_) return;
    finished_ = true;
    // Taken from the stored counter rather than the copy in tamamint, and written back before the
    // wish so that kayit finds the same slot.
    int slot = wishslots::next(prefs().get(pref::tmm));
    prefs().set(pref::tmm, slot);
    prefs().setText(wishslots::kWish.key(slot), globalHyl);
    if (const char* event = finishEvent(slot))
        analytics().designEvent(event, static_cast<float>(devamsayi));
    // Takes effect at the end of the frame, after the reading has recorded its half.
    engine().loadScreen(screens::kMainMenu);
}

void AnalysedGame::Cikis() {
    engine().loadScreen(screens::kMainMenu);
}

void AnalysedGame::copyKeys() {
    devamsayi = prefs().get(pref::devamsayi);
    tamamint = prefs().get(pref::tmm);
    globalHyl = prefs().get(pref::globalHyl);
}

// With 4 s frames, AddThenCheck reaches 12 s and shows the result on the third frame; CheckThenAdd
// checks 0, 4 and 8 first and shows it on the fourth.
void AnalysedGame::loadingPause(PauseOrder order) {
    auto addFrame = [&] {
        // Hiding the loading object below also stops this sum, so sure stays at the value that
        // ended the pause.
        if (loadingObj->activeSelf()) sure += deltaTime();
        loadingBar->setFillAmount(sure / kLoadingSeconds);
    };
    if (order == PauseOrder::AddThenCheck) addFrame();
    // Stays true once reached, so every later call sets the same four objects again.
    if (sure >= kLoadingSeconds) {
        loadingObj->setActive(false);
        metinObj->setActive(true);
        tamambuton->setActive(true);
        geributon->setActive(false);
    }
    if (order == PauseOrder::CheckThenAdd) addFrame();
}

}  // namespace zuvo
