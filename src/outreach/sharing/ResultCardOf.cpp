/*
 * Builds a result card from either the live reading component or the values stored for a wish
 * slot. Both ways end in withFixedTexts, which adds the heading, bar colour and closing texts.
 */
#include "outreach/sharing/ResultCardOf.h"

#include <cmath>

#include "localization/GameMultiLang.h"
#include "names/SlotKeys.h"
#include "names/StoreKeys.h"
#include "platform/store/PreferenceStore.h"
#include "readings/ReadingComponent.h"
#include "shell/BarColor.h"

namespace zuvo {

namespace {

ResultCard withFixedTexts(ResultCard card, const std::string& heading) {
    card.heading = heading.empty() ? GameMultiLang::GetTraduction("card_heading") : heading;
    // Derived from the percentage, so callers must fill that in before passing the card here.
    card.bar = barColor(barWidth(static_cast<float>(card.percentage)));
    card.signature = GameMultiLang::GetTraduction("card_signature");
    card.appName = GameMultiLang::GetTraduction("card_app");
    return card;
}

}  // namespace

ResultCard resultCardOf(const ReadingComponent& reading, const PreferenceStore& prefs,
                        const std::string& heading) {
    ResultCard card;
    card.wish = prefs.get(pref::globalHyl);
    card.title = reading.sostext;
    card.percentage = reading.yuzdeint;
    card.reading = reading.reading(reading.message);
    return withFixedTexts(std::move(card), heading);
}

std::optional<ResultCard> resultCardOfSlot(int slot, const PreferenceStore& prefs) {
    // Tested before any key is built from the number, so a bad slot reads nothing from the store.
    if (!wishslots::valid(slot)) return std::nullopt;
    ResultCard card;
    card.wish = prefs.getText(wishslots::kWish.key(slot));
    card.title = prefs.getText(wishslots::kTitle.key(slot));
    // Stored as a float but shown as an int: lround takes 72.5 to 73, where a bare cast would cut
    // it to 72.
    card.percentage = static_cast<int>(std::lround(prefs.getFloat(wishslots::kPercentage.key(slot))));
    card.reading = prefs.getText(wishslots::kReading.key(slot));
    return withFixedTexts(std::move(card), {});
}

}  // namespace zuvo
