#include "shell/Masal.h"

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
        .op("baslangıc", &masal::baslangıc);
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
    tmmbtn->setActive(utf8::length(isimmanual) >= 2);
    prefs().setText("name", isimmanual);
    prefs().setInt("devamsayi", devamsayi);
}

void masal::baslangıc() {
    ilkgiris = 1;
    prefs().setInt("ilkk", 1);
    engine().loadScreen("baslangıc");
}

}  // namespace zuvo
