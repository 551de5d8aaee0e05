#include "games/puzzle/BulmacaText.h"

#include "localization/ByLanguage.h"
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
    drawPercent(kOpeningBand);
    yuzde->text = "%" + std::to_string(yuzdeint);
    tamamintask = prefs().get(pref::tmm);
    isim = prefs().get(pref::name);
    composeReadings("content/puzzle/readings.json", language(),
                    {{"name", isim}, {"wish", globalHyl}});
}

void BulmacaText::update() {
    if (loadingobj->activeSelf()) RandomA();
    setByLanguage(sostext, language(), isim + " & " + globalHyl + " - You Solved The Secrets",
                  isim + ", " + globalHyl + " için sırları çözdü");
    updateReadingCommon();
}

}  // namespace zuvo
