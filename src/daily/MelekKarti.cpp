/*
 * Runs the angel card panel on two stored flags. A tap on the cover stores melektesin as 1,
 * payment stores melekekran as 1, and update() reads both back and switches the panel to match, so
 * a value stored elsewhere under the same keys takes effect too. Draws turn cards on one over
 * another, and KartlariKapat() hides them and clears both flags.
 */
#include "daily/MelekKarti.h"

#include "daily/DiamondPrice.h"
#include "names/StoreKeys.h"
#include "platform/content/ContentTable.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceStore.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

void MelekKarti::describe(ClassBuilder<MelekKarti>& c) {
    c.field("kartlar", &MelekKarti::kartlar)
        .field("kint", &MelekKarti::kint)
        .field("elmassayi", &MelekKarti::elmassayi)
        .field("dtyok", &MelekKarti::dtyok)
        .field("melekekran", &MelekKarti::melekekran)
        .field("melektesin", &MelekKarti::melektesin)
        .field("melekPanel", &MelekKarti::melekPanel)
        .field("melekSonuc", &MelekKarti::melekSonuc)
        .field("melekToplu", &MelekKarti::melekToplu)
        .field("a2", &MelekKarti::a2)
        .optionalField("shareButton", &MelekKarti::shareButton)
        .op("Melektesin", &MelekKarti::Melektesin)
        .op("DTdevamMelek", &MelekKarti::DTdevamMelek)
        .op("KartlariKariştir", &MelekKarti::KartlariKariştir)
        .op("KartlariKapat", &MelekKarti::KartlariKapat);
}

void MelekKarti::awake() {
    // The flags sit in the preference store and outlast this component, so they are cleared here;
    // otherwise an earlier visit's payment would still count.
    prefs().set(pref::melekekran, 0);
    prefs().set(pref::melektesin, 0);
    // A draw uses 1 to kCards directly as an index, so the list needs 21 entries, with the undrawn
    // entry 0 counted.
    if (kartlar.size() < kCards + 1)
        log().error("MelekKarti: " + std::to_string(kartlar.size()) +
                    " cards in the deck; draws past the last one show nothing");
    writeCards();
    canShare(false);
}

void MelekKarti::canShare(bool yes) {
    if (shareButton) shareButton->interactable = yes;
}

// Each card's "Title" and "Message" labels take its row of the deck's table.
void MelekKarti::writeCards() {
    // The texts are written once, in the language stored at this moment; update() does not write
    // them again.
    const int language = prefs().get(pref::languageIndex);
    const auto deck = ContentTable::load(engine().resources(), "content/angel/cards.json");
    for (std::size_t n = 1; n < kartlar.size(); ++n) {
        const auto& row = deck.row(language, n);
        if (!row.is_object()) continue;
        const std::pair<const char*, const char*> parts[] = {{"Title", "title"},
                                                             {"Message", "message"}};
        for (const auto& [child, key] : parts) {
            GameObject* o = kartlar[n]->find(child);
            // A missing child is passed over, but a row that lacks the key empties its label.
            if (auto* label = o ? o->widgetAs<Label>() : nullptr)
                label->text = row.value(key, std::string{});
        }
    }
}

void MelekKarti::update() {
    elmassayi = prefs().get(pref::elmassayi);
    melektesin = prefs().get(pref::melektesin);
    melekekran = prefs().get(pref::melekekran);
    // Until the cover is tapped, the panel's objects are left exactly as they are.
    if (melektesin != 1) return;
    if (melekekran == 1) {
        melekPanel->setActive(true);
        melekToplu->setActive(false);
        a2->setActive(false);
    } else if (melekekran == 0) {
        melekPanel->setActive(false);
        melekToplu->setActive(true);
        a2->setActive(true);
    }
}

void MelekKarti::Melektesin() {
    // The field and the store are set together: update() copies the store over the field, so the
    // field alone would be lost.
    melektesin = 1;
    prefs().set(pref::melektesin, 1);
    analytics().designEvent("Melek Kartı Tıklandı", static_cast<float>(elmassayi));
}

void MelekKarti::DTdevamMelek() {
    // The balance passed on is the one update() last read. If payment is refused, the cover stays.
    if (!daily::payDiamonds(prefs(), elmassayi, *dtyok)) return;
    melekekran = 1;
    prefs().set(pref::melekekran, 1);
}

void MelekKarti::KartlariKariştir() {
    // The same number can come up twice; that card is then just moved back to the top.
    kint = random().rangeInclusive(1, kCards);
    if (kint >= static_cast<int>(kartlar.size())) return;
    kartlar[kint]->setActive(true);
    // The card just drawn lies on top of those drawn before it.
    kartlar[kint]->setAsLastSibling();
    canShare(true);
}

void MelekKarti::KartlariKapat() {
    for (GameObject* card : kartlar) card->setActive(false);
    melektesin = 0;
    prefs().set(pref::melektesin, 0);
    melekekran = 0;
    prefs().set(pref::melekekran, 0);
    melekSonuc->setActive(false);
    canShare(false);
    // With melektesin at 0 update() returns early, so the cover has to be shown from here.
    melekToplu->setActive(true);
    a2->setActive(true);
}

}  // namespace zuvo
