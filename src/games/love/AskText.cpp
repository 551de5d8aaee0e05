/*
 * Composes the love reading from the stored names and keeps it in step with them. Creation fetches
 * the user's name, the percentage and the templates; each update then refreshes the title and
 * rereads the partner's name.
 */
#include "games/love/AskText.h"

#include "localization/ByLanguage.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void AskText::describe(ClassBuilder<AskText>& c) {
    c.base<ReadingComponent>()
        .field("isim", &AskText::isim)
        .field("globalEng", &AskText::globalEng);
}

void AskText::awake() {
    isim = prefs().get(pref::name);
    drawPercent(kOpeningBand);
    templates_ = ContentTable::load(engine().resources(), "content/love/readings.json");
}

void AskText::update() {
    updateReadingCommon();
    if (loadingobj->activeSelf()) RandomA();
    const int lang = language();
    // The partner's name of the frame before: the title follows the field two frames behind.
    setByLanguage(sostext, lang, isim + " & " + globalEng + " Love Test",
                  isim + " & " + globalEng + " Aşk Testi");
    globalEng = prefs().get(pref::ask);
    // Composing is skipped while the language and the partner's name are those of the last time.
    // composedFor_ starts empty, so the first update gets past this test.
    if (composedFor_ && composedFor_->first == lang && composedFor_->second == globalEng) return;
    composeReadings(templates_, lang, {{"name", isim}, {"partner", globalEng}});
    composedFor_.emplace(lang, globalEng);
}

}  // namespace zuvo
