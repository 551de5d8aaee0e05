/*
 * Plays the slot machine's three pulls. A click takes one pull off the counter and starts the
 * lever, whose event at the bottom sets the reels going. From then on update does the work:
 * scoreStops clears the prize while a reel turns, calls CheckResults once all stand, and after the
 * last pull runs down the wait that ends in showing Devam. The pull counter is the text of
 * kalansans itself, so its exact form "x3" to "x0" is part of the logic.
 */
#include "games/slots/GameControl.h"

#include "games/reels/Lever.h"
#include "games/reels/StopScoring.h"
#include "localization/GameMultiLang.h"
#include "games/slots/Row.h"
#include "games/slots/SlotRules.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void GameControl::describe(ClassBuilder<GameControl>& c) {
    c.base<AnalysedGame>()
        .field("prizeText", &GameControl::prizeText)
        .numbered("rows", &GameControl::rows)
        .field("handle", &GameControl::handle)
        .field("prizeValue", &GameControl::prizeValue)
        .field("resultsChecked", &GameControl::resultsChecked)
        .field("kalansans", &GameControl::kalansans)
        .field("bittisuresi", &GameControl::bittisuresi)
        .field("Devam", &GameControl::Devam)
        .field("Cevirr", &GameControl::Cevirr)
        .field("toplamsans", &GameControl::toplamsans)
        .field("prizeValues", &GameControl::prizeValues)
        .field("altinsayi", &GameControl::altinsayi)
        .op("CheckResults", &GameControl::CheckResults)
        .op("devamke", &GameControl::devamke);
}

void GameControl::awakeGame() {
    kalansans->text = "x3";
    prizeValues = 0;
    Devam->setActive(false);
    bittisuresi = kEndSeconds;
    altinsayi = prefs().get(pref::altinsayi);
}

bool GameControl::allStopped() const {
    for (const Row* row : rows)
        if (!row->rowStopped) return false;
    return true;
}

void GameControl::onPointerClick() {
    // The reels start only when the lever is down, so a second click inside the animation
    // would still find them standing and start a second spin on top of the first.
    if (kalansans->text == "x0" || !allStopped() || leverMoving_) return;
    startRoutine(PullHandle());
    // The pull is counted at the click, so on the last one the end wait already runs while the
    // reels still spin.
    stepCounter();
    audioData = gameObject().audio ? &*gameObject().audio : nullptr;
    if (audioData) engine().playAudio(*audioData);
}

void GameControl::stepCounter() {
    std::string& pulls = kalansans->text;
    if (pulls == "x3")
        pulls = "x2";
    else if (pulls == "x2")
        pulls = "x1";
    else if (pulls == "x1")
        pulls = "x0";
}

Routine GameControl::PullHandle() {
    co_await reels::pullLever(*handle, HandlePulled, leverMoving_);
}

void GameControl::CheckResults() {
    int p = slotrules::prize(rows[0]->stoppedSlot, rows[1]->stoppedSlot, rows[2]->stoppedSlot);
    // Without a win prizeValue keeps the 0 that scoreStops gave it during the spin. Prizes of 100,
    // 0 and 50 would leave prizeValues at 150.
    if (p > 0) {
        prizeValue = p;
        prizeValues += p;
    }
    // Set for a stop without a prize too, otherwise it would be scored again on the next frame.
    resultsChecked = true;
}

void GameControl::devamke() {
    prefs().set(pref::prizeValues, prizeValues);
}

const char* GameControl::finishEvent(int slot) const {
    return slot == 6 ? "SANS - COMPLETE" : nullptr;
}

void GameControl::update() {
    if (reels::scoreStops({*prizeText, *kalansans, prizeValue, resultsChecked, bittisuresi,
                           GameMultiLang::GetTraduction("slot_prize")},
                          allStopped(), deltaTime(), [this] { CheckResults(); })) {
        Devam->setActive(true);
        Cevirr->setActive(false);
    }
    // Written after scoreStops, so a prize scored in this frame is already in the total.
    toplamsans->text = GameMultiLang::GetTraduction("slot_prize_total") + std::to_string(prizeValues);
    updateFinish();
}

}  // namespace zuvo
