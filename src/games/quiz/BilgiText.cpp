/*
 * Prepares the knowledge reading from the stored name, wish and count of right answers. awake
 * reads the name and wish and composes the texts with them; update redraws text and percentage on
 * each frame of the loading pause, so the last draw before loadingobj goes is the one that stays.
 */
#include "games/quiz/BilgiText.h"

#include "games/quiz/KnowledgeBands.h"
#include "localization/ByLanguage.h"
#include "platform/content/Template.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void BilgiText::describe(ClassBuilder<BilgiText>& c) {
    c.base<ReadingComponent>()
        .field("isim", &BilgiText::isim)
        .field("globalHyl", &BilgiText::globalHyl)
        .field("dogruint", &BilgiText::dogruint)
        .op("RandomYuzde", &BilgiText::RandomYuzde);
}

void BilgiText::awake() {
    globalHyl = prefs().get(pref::globalHyl);
    // Never shown: the loading pause draws from the quiz's band before the percentage shows.
    drawPercent(kOpeningBand);
    isim = prefs().get(pref::name);
    // Both placeholders are filled from the members, so name and wish must have been read by now.
    composeReadings("content/quiz/readings.json", language(),
                    {{"name", isim}, {"wish", globalHyl}});
}

void BilgiText::update() {
    updateReadingCommon();
    if (loadingobj->activeSelf()) {
        RandomA();
        RandomYuzde();
    }
    setByLanguage(sostext, language(),
                  fillTemplate("{name} & \u201C{wish}\u201D - You Tested Your Knowledge",
                               {{"name", isim}, {"wish", globalHyl}}),
                  fillTemplate("{name}, \u201C{wish}\u201D için bilgisini test etti",
                               {{"name", isim}, {"wish", globalHyl}}));
}

void BilgiText::RandomYuzde() {
    // Read afresh on each call from the key that the quiz's showEnd writes. A stored 3 gives the
    // band 40 to 69.
    dogruint = prefs().get(pref::dogruint);
    drawPercent(knowledgeBand(dogruint));
}

}  // namespace zuvo
