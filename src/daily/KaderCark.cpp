/*
 * Runs the wheel of fate from its cover to its finished panel. Two stored numbers carry the state,
 * and update reads them each frame to choose the panel: kaderekran at 1 opens the game, kdrint at
 * 1 ends it. Pull works the lever, whose event the reels listen to; update then passes their
 * standstill to the shared scoring, which runs CheckResults for the result and returns true once
 * the wait is over. RewardKader clears both numbers and brings the cover back.
 */
#include "daily/KaderCark.h"

#include <algorithm>

#include "daily/DiamondPrice.h"
#include "daily/RowKdr.h"
#include "daily/WheelRules.h"
#include "games/reels/Lever.h"
#include "games/reels/StopScoring.h"
#include "localization/GameMultiLang.h"
#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

void kaderCark::describe(ClassBuilder<kaderCark>& c) {
    c.field("prizeText", &kaderCark::prizeText)
        .numbered("rows", &kaderCark::rows)
        .field("handle", &kaderCark::handle)
        .field("prizeValue", &kaderCark::prizeValue)
        .field("prizeValues", &kaderCark::prizeValues)
        .field("resultsChecked", &kaderCark::resultsChecked)
        .field("kalansans", &kaderCark::kalansans)
        .field("bittisuresi", &kaderCark::bittisuresi)
        .field("yuzdelik", &kaderCark::yuzdelik)
        .field("kdrint", &kaderCark::kdrint)
        .field("kdrtoplu", &kaderCark::kdrtoplu)
        .field("kdroyun", &kaderCark::kdroyun)
        .field("kdrbitti", &kaderCark::kdrbitti)
        .field("elmassayi", &kaderCark::elmassayi)
        .field("dtyok", &kaderCark::dtyok)
        .field("closeobj", &kaderCark::closeobj)
        .field("waitBar", &kaderCark::waitBar)
        .field("kaderdesin", &kaderCark::kaderdesin)
        .field("kaderekran", &kaderCark::kaderekran)
        .op("Pull", &kaderCark::Pull)
        .op("CheckResults", &kaderCark::CheckResults)
        .op("DTdevamKDR", &kaderCark::DTdevamKDR)
        .op("KaderdesinK", &kaderCark::KaderdesinK)
        .op("KaderdeDegilsin", &kaderCark::KaderdeDegilsin)
        .op("RewardKader", &kaderCark::RewardKader);
}

// Gives the visit its one pull and drops a page flag left in the store. The paid and finished
// states are not touched, so a wheel opened or finished earlier stays so.
void kaderCark::awake() {
    kaderdesin = 0;
    prefs().set(pref::kaderdesin, 0);
    kalansans->text = "x1";
    prizeValues = 0;
}

// The label's text is the only record of the pull, so a change to how it is written must change
// this test too.
bool kaderCark::pulled() const {
    return kalansans->text == "x0";
}

bool kaderCark::allStopped() const {
    for (const RowKdr* row : rows)
        if (!row->rowStopped) return false;
    return true;
}

void kaderCark::Pull() {
    // The reels start only at the bottom of the lever's swing, so a click inside it would
    // still find them standing.
    if (pulled() || !allStopped() || leverMoving_) return;
    log().line("BASILDIIII");
    startRoutine(PullHandle());
    // From here pulled() refuses a second pull, and the close button stays away until update has
    // the result.
    kalansans->text = "x0";
    closeobj->setActive(false);
    audioData = gameObject().audio ? &*gameObject().audio : nullptr;
    if (audioData) engine().playAudio(*audioData);
}

Routine kaderCark::PullHandle() {
    co_await reels::pullLever(*handle, HandlePulled, leverMoving_);
}

void kaderCark::CheckResults() {
    prizeValue =
        wheelrules::score(rows[0]->stoppedSlot, rows[1]->stoppedSlot, rows[2]->stoppedSlot);
    prizeValues += prizeValue;
    resultsChecked = true;
    // The reels may have stopped while the page was closed, when they could not tell their
    // picture: the result's picture is the last reel's, as it is while the page shows.
    // (The reels stand at creation too: only a pull of this visit has a result.)
    if (!pulled()) return;
    // Between two symbols there is no picture, and the stored one stays.
    if (auto picture = rows[2]->restingPicture()) prefs().set(pref::imgint, *picture);
}

void kaderCark::update() {
    elmassayi = prefs().get(pref::elmassayi);
    yuzdelik->text = std::to_string(prizeValue) + " / 100";
    kaderdesin = prefs().get(pref::kaderdesin);
    kaderekran = prefs().get(pref::kaderekran);
    kdrint = prefs().get(pref::kdrint);
    if (reels::scoreStops({*prizeText, *kalansans, prizeValue, resultsChecked, bittisuresi,
                           GameMultiLang::GetTraduction("slot_prize")},
                          allStopped(), deltaTime(), [this] {
                              CheckResults();
                              // The result is known: the user may leave while the wait runs.
                              closeobj->setActive(true);
                          })) {
        yuzdelik->owner->setActive(true);
        kdrint = 1;
        prefs().set(pref::kdrint, 1);
        prefs().set(pref::kdrpuan, prizeValue);
    }
    // The time left falls from 18, so the bar is empty at 18, half full at 9 and full at 0; the
    // clamp holds it there when a frame overshoots.
    waitBar->setFillAmount(std::clamp(1 - bittisuresi / kEndSeconds, 0.0f, 1.0f));
    // A wheel finished in an earlier visit shows the score it came to.
    if (kdrint == 1 && !pulled())
        yuzdelik->text = std::to_string(prefs().get(pref::kdrpuan)) + " / 100";
    // Finished is tested first because kaderekran can still be 1 after a paid game, and would keep
    // the game panel up.
    if (kdrint == 1) {
        kdrtoplu->setActive(false);
        kdroyun->setActive(false);
        kdrbitti->setActive(true);
    } else if (kaderekran == 1) {
        kdrtoplu->setActive(false);
        kdroyun->setActive(true);
        kdrbitti->setActive(false);
    } else if (kaderekran == 0) {
        kdrtoplu->setActive(true);
        kdroyun->setActive(false);
        kdrbitti->setActive(false);
    }
}

void kaderCark::DTdevamKDR() {
    // A balance of 7 leaves 2 and opens the game; one of 4 stays 4, shows dtyok and stops here.
    if (!daily::payDiamonds(prefs(), elmassayi, *dtyok)) return;
    kaderekran = 1;
    prefs().set(pref::kaderekran, 1);
}

void kaderCark::KaderdesinK() {
    kaderdesin = 1;
    prefs().set(pref::kaderdesin, 1);
    analytics().designEvent("Kader Carkı Tıklandı", static_cast<float>(elmassayi));
}

// Has to run when the page is left, or a video watched elsewhere would unlock the wheel instead of
// paying.
void kaderCark::KaderdeDegilsin() {
    kaderdesin = 0;
    prefs().set(pref::kaderdesin, 0);
}

void kaderCark::RewardKader() {
    // Both go together: kdrint left at 1 would keep the finished panel, kaderekran left at 1 would
    // open the game unpaid.
    kdrint = 0;
    prefs().set(pref::kdrint, 0);
    kaderekran = 0;
    prefs().set(pref::kaderekran, 0);
}

}  // namespace zuvo
