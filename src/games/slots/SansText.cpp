/*
 * Builds the luck reading from the stored name and wish and draws its percentage from the stored
 * prize total. RandomYuzde has to run before beforeRecord, which zeroes that total: a draw after
 * it would use the band 25 to 39.
 */
#include "games/slots/SansText.h"

#include "games/slots/GameControl.h"
#include "games/slots/LuckBands.h"
#include "localization/ByLanguage.h"
#include "platform/content/Template.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void SansText::describe(ClassBuilder<SansText>& c) {
    c.base<ReadingComponent>()
        .field("isim", &SansText::isim)
        .field("globalHyl", &SansText::globalHyl)
        .field("prizeValues", &SansText::prizeValues)
        .op("RandomYuzde", &SansText::RandomYuzde);
}

void SansText::awake() {
    globalHyl = prefs().get(pref::globalHyl);
    isim = prefs().get(pref::name);
    composeReadings("content/luck/readings.json", language(),
                    {{"name", isim}, {"wish", globalHyl}});
}

void SansText::update() {
    updateReadingCommon();
    if (loadingobj->activeSelf()) RandomA();
    // Composed anew on each update, but from the name and wish that awake read, so a later change
    // in the store does not show here.
    setByLanguage(sostext, language(),
                  fillTemplate("{name}, you saw your chance for \u201C{wish}\u201D",
                               {{"name", isim}, {"wish", globalHyl}}),
                  fillTemplate("{name}, \u201C{wish}\u201D için şansını gördü",
                               {{"name", isim}, {"wish", globalHyl}}));
}

void SansText::RandomYuzde() {
    int total = prefs().get(pref::prizeValues);
    prizeValues = total;
    drawPercent(luckBand(total));
}

void SansText::beforeRecord() {
    prizeValues = 0;
    prefs().set(pref::prizeValues, 0);
    // The machine keeps a running total of its own, so zeroing the stored one alone would leave
    // the old prizes in it.
    if (auto* machine = engine().findComponent<GameControl>()) machine->clearPrizeTotal();
}

}  // namespace zuvo
