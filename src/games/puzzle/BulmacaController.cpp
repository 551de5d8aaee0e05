/*
 * Counts the puzzle's time down and switches to the lost panel when it runs out. It learns that
 * the board is solved only from the score label, which SceneController writes.
 */
#include "games/puzzle/BulmacaController.h"

#include <cmath>

#include "games/puzzle/SceneController.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void BulmacaController::describe(ClassBuilder<BulmacaController>& c) {
    c.base<AnalysedGame>()
        .field("zamantext", &BulmacaController::zamantext)
        .field("zaman", &BulmacaController::zaman)
        .field("zmnaktif", &BulmacaController::zmnaktif)
        .field("scr", &BulmacaController::scr)
        .field("altinsayi", &BulmacaController::altinsayi)
        .field("kaybettincnv", &BulmacaController::kaybettincnv)
        .field("oyuncnv", &BulmacaController::oyuncnv)
        .op("zamanaktiflesti", &BulmacaController::zamanaktiflesti);
}

void BulmacaController::awakeGame() {
    altinsayi = prefs().get(pref::altinsayi);
}

int BulmacaController::shownSeconds(float seconds) {
    double whole = std::floor(seconds);
    double fraction = seconds - whole;
    // Ties go to the even number: 2.5 shows 2, 3.5 shows 4, and 59.6 shows 60.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return static_cast<int>(whole);
}

bool BulmacaController::solved() const {
    // The label outlives the SceneController object, which destroys itself on a full score. The
    // comparison holds only while both texts are built alike, in the same language.
    return scr->text == SceneController::solvedText();
}

void BulmacaController::update() {
    zamantext->text = std::to_string(shownSeconds(zaman));
    // Stopping the clock on a solved board also keeps the lost panel from opening afterwards.
    if (zmnaktif == 1 && !solved()) zaman -= playTime();
    if (solved()) zamantext->style.color = Color{0, 1, 0, 1};
    if (zaman <= 0) {
        kaybettincnv->setActive(true);
        oyuncnv->setActive(false);
    }
    updateFinish();
}

const char* BulmacaController::finishEvent(int /*slot*/) const {
    return "COZUM - COMPLETE";
}

}  // namespace zuvo
