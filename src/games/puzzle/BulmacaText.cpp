/*
 * Composes the puzzle's reading about the user's wish. The name, the wish and the fortune texts
 * are settled once at creation, while the title is written again on each update.
 */
#include "games/puzzle/BulmacaText.h"

#include "localization/ByLanguage.h"
#include "platform/content/Template.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void BulmacaText::describe(ClassBuilder<BulmacaText>& c) {
    c.base<ReadingComponent>()
        .field("isim", &BulmacaText::isim)
        .field("globalHyl", &BulmacaText::globalHyl);
}

void BulmacaText::awake() {
    globalHyl = prefs().get(pref::globalHyl);
    // The percentage has to be drawn before the label below is written from yuzdeint.
    drawPercent(kOpeningBand);
    yuzde->text = "%" + std::to_string(yuzdeint);
    tamamintask = prefs().get(pref::tmm);
    isim = prefs().get(pref::name);
    // Composed only here, because the name and the wish are not read again later.
    composeReadings("content/puzzle/readings.json", language(),
                    {{"name", isim}, {"wish", globalHyl}});
}

void BulmacaText::update() {
    if (loadingobj->activeSelf()) RandomA();
    // The title is rebuilt so that it follows the language; a wish of "sea" appears in curly
    // quotes after the name.
    setByLanguage(sostext, language(),
                  fillTemplate("{name} & \u201C{wish}\u201D - You Solved The Secrets",
                               {{"name", isim}, {"wish", globalHyl}}),
                  fillTemplate("{name}, \u201C{wish}\u201D için sırları çözdü",
                               {{"name", isim}, {"wish", globalHyl}}));
    updateReadingCommon();
}

}  // namespace zuvo
