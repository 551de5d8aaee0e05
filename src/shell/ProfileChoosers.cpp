/*
 * Keeps each chooser's index as the link between dropdown and store: awake loads it, start adds
 * the translated options, a listener takes in selections, and update writes the index to both on
 * every frame.
 */
#include "shell/ProfileChoosers.h"

#include "localization/GameMultiLang.h"
#include "localization/Keys.h"
#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

namespace {

template <std::size_t N>
void appendTranslated(Dropdown& dropdown, const std::array<const char*, N>& keys) {
    // Appending in key order makes an option's position its index in the key array, provided the
    // dropdown held no options before.
    for (const char* key : keys) dropdown.options.push_back(GameMultiLang::GetTraduction(key));
}

}  // namespace

void BurcDrop_::describe(ClassBuilder<BurcDrop_>& c) {
    c.field("burcdrop", &BurcDrop_::burcdrop).field("burcsayi", &BurcDrop_::burcsayi);
}

void CinsDrop_::describe(ClassBuilder<CinsDrop_>& c) {
    c.field("cinsdrop", &CinsDrop_::cinsdrop).field("cinssayi", &CinsDrop_::cinssayi);
}

void BurcDrop_::awake() {
    burcsayi = prefs().get(pref::burcsayi);
    choiceHeard_ = burcdrop->listeners.connect([this](int index) { Dropdown_IndexChangeed(index); });
}

void BurcDrop_::start() {
    appendTranslated(*burcdrop, keys::kSigns);
}

void BurcDrop_::update() {
    // Set without notifying, so that this write does not come back through the listener as a
    // selection.
    burcdrop->setValueWithoutNotify(burcsayi);
    prefs().set(pref::burcsayi, burcsayi);
}

void BurcDrop_::Dropdown_IndexChangeed(int index) {
    if (index >= 0 && index < static_cast<int>(keys::kSigns.size())) burcsayi = index;
}

void CinsDrop_::awake() {
    cinssayi = prefs().get(pref::cinssayi);
    choiceHeard_ = cinsdrop->listeners.connect([this](int index) { Dropdown_IndexChangeed(index); });
}

void CinsDrop_::start() {
    appendTranslated(*cinsdrop, keys::kGenders);
}

void CinsDrop_::update() {
    prefs().set(pref::cinssayi, cinssayi);
    cinsdrop->setValueWithoutNotify(cinssayi);
}

void CinsDrop_::Dropdown_IndexChangeed(int index) {
    // The size is cast to int to keep the comparison signed; a refused index leaves the previous
    // choice in place.
    if (index >= 0 && index < static_cast<int>(keys::kGenders.size())) cinssayi = index;
}

}  // namespace zuvo
