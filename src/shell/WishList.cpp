// The wish-slot half of the main menu: the slots' texts and bars at creation, the bar colours
// and which rows show on every frame.
#include "localization/ByLanguage.h"
#include "names/SlotKeys.h"
#include "names/StoreKeys.h"
#include "platform/content/Template.h"
#include "platform/core/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "shell/BarColor.h"
#include "shell/Control.h"

namespace zuvo {

void control::fillSlots() {
    for (int n = 1; n <= kSlots; ++n) {
        float percentage = prefs().getFloat(wishslots::kPercentage.key(n));
        yuzdetext[n - 1]->text = "%" + formatNumber(percentage);
    }
    for (int n = 1; n <= kSlots; ++n) {
        puanfloat[n - 1] = barWidth(prefs().getFloat(wishslots::kPercentage.key(n)));
        for (Image* bar : {puan[n - 1], puandetay[n - 1]})
            if (bar->owner->rect) bar->owner->rect->size = {puanfloat[n - 1], kBarHeight};
    }
    for (int n = 1; n <= kSlots; ++n) {
        dilsos[n - 1]->text = prefs().getText(wishslots::kTitle.key(n));
        sos[n - 1]->text = prefs().getText(wishslots::kReading.key(n));
    }
}

// The row of the slot last written is marked; with all six in use, the game list names the
// wish whose reading the next one replaces.
void control::markNewest() {
    bool full = true;
    for (int n = 1; n <= kSlots; ++n) {
        if (GameObject* badge = prdilek[n - 1]->child("Newest")) badge->setActive(n == tamamint);
        full = full && !prefs().getText(wishslots::kWish.key(n)).empty();
    }
    oldestNote->owner->setActive(full);
    if (!full) return;
    const std::string oldest = prefs().getText(wishslots::kWish.key(wishslots::next(tamamint)));
    const TemplateValues values{{"wish", oldest}};
    setByLanguage(oldestNote->text, prefs().get(pref::languageIndex),
                  fillTemplate("All six places are full: this reading will take the place of the "
                               "oldest one, \u201C{wish}\u201D.",
                               values),
                  fillTemplate("Altı yerin hepsi dolu: bu yorum en eskisinin, \u201C{wish}\u201D "
                               "dileğinin yerini alacak.",
                               values));
}

void control::ImageColor() {
    // Only the list bars follow their width; the detail bars keep the colour of the layout.
    for (Image* bar : puan)
        if (bar->owner->rect) bar->color = barColor(bar->owner->rect->size.x);
}

void control::PrDilekler() {
    for (int n = 0; n < kSlots; ++n) prdilek[n]->setActive(!di[n]->text.empty());
    // Slots fill from 1 upward and only erase-all empties them, so this is "no wish stored".
    prdilekyok->setActive(di[kSlots - 1]->text.empty() && !prdilek[0]->activeInHierarchy());
}

}  // namespace zuvo
