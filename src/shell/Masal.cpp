/*
 * Counts a timer down on each frame, brings up the name box once it has run out, and copies the
 * typed name and the continue count to the store as it goes, so the final handler has only the
 * completion flag left to write.
 */
#include "shell/Masal.h"

#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/core/Utf8.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void masal::describe(ClassBuilder<masal>& c) {
    c.field("mainInputField", &masal::mainInputField)
        .field("tmmbtn", &masal::tmmbtn)
        .field("isimmanual", &masal::isimmanual)
        .field("ilkgiris", &masal::ilkgiris)
        .field("bilgial", &masal::bilgial)
        .field("zaman", &masal::zaman)
        .field("devamsayi", &masal::devamsayi)
        .field("animm", &masal::animm)
        .op("baslangıc", &masal::baslangıc)
        .op("skipStory", &masal::skipStory);
}

void masal::awake() {
    zaman = kStorySeconds;
    devamsayi = 1;
}

void masal::update() {
    zaman -= deltaTime();
    if (zaman <= 0) {
        bilgial->setActive(true);
        animm->stop();
    }
    isimmanual = mainInputField->text();
    // Trimming serves this check alone: " a " counts as 1 and keeps the button hidden, while the
    // name is stored with its spaces.
    tmmbtn->setActive(utf8::length(utf8::trimmed(isimmanual)) >= 2);
    prefs().set(pref::name, isimmanual);
    prefs().set(pref::devamsayi, devamsayi);
}

// The next update subtracts its frame time from 0 and so takes the expired branch.
void masal::skipStory() { zaman = 0; }

void masal::baslangıc() {
    ilkgiris = 1;
    prefs().set(pref::ilkk, 1);
    engine().loadScreen(screens::kMainMenu);
}

}  // namespace zuvo
