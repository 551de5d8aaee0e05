/*
 * Prepares a reading and records it with its percentage in the wish slot of the finished game.
 * Texts are composed for one language, a numbered one is drawn, and the per-frame update shows it
 * along with the percentage. Recording happens once per component, by the kayit operation or the
 * back key. It depends on the controller having advanced the stored slot counter first.
 */
#include "readings/ReadingComponent.h"

#include "localization/ByLanguage.h"
#include "names/StoreKeys.h"
#include "platform/content/ContentTable.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "readings/AnalysedGame.h"
#include "names/SlotKeys.h"

namespace zuvo {

void ReadingComponent::describe(ClassBuilder<ReadingComponent>& c) {
    c.field("message", &ReadingComponent::message)
        .field("readings", &ReadingComponent::readings)
        .field("sostext", &ReadingComponent::sostext)
        .field("yuzdeint", &ReadingComponent::yuzdeint)
        .field("tamamintask", &ReadingComponent::tamamintask)
        .field("askText", &ReadingComponent::askText)
        .field("yuzde", &ReadingComponent::yuzde)
        .field("loadingobj", &ReadingComponent::loadingobj)
        .field("tamambuton", &ReadingComponent::tamambuton)
        .op("RandomA", &ReadingComponent::RandomA)
        .op("kayit", &ReadingComponent::kayit);
}

// Draws a number from 1 to readingCount_, both included; in a language without texts the earlier
// number stays.
void ReadingComponent::RandomA() {
    if (hasTexts(language())) message = random().rangeInclusive(1, readingCount_);
}

void ReadingComponent::drawPercent(std::optional<PercentBand> band) {
    if (band) yuzdeint = random().rangeInclusive(band->low, band->high);
}

// Numbers start at 1, so reading 1 is readings[0]. The empty text is static because the function
// returns a reference, which must outlive the call.
const std::string& ReadingComponent::reading(int number) const {
    static const std::string none;
    return validReading(number) ? readings[static_cast<std::size_t>(number - 1)] : none;
}

void ReadingComponent::kayit() {
    if (recorded_) return;
    recorded_ = true;
    // Runs before the fields are stored, so a percentage or title it changes is saved in its new
    // form. The recorded mark is already set, so a nested call returns at once.
    beforeRecord();
    // Read back, so that the result lands in the slot the controller has just advanced to.
    int slot = prefs().get(pref::tmm);
    tamamintask = slot;
    // The mark stays set here too, so a later call does not try again.
    if (!wishslots::valid(slot)) return;
    prefs().setText(wishslots::kTitle.key(slot), sostext);
    prefs().setFloat(wishslots::kPercentage.key(slot), static_cast<float>(yuzdeint));
    if (validReading(message)) prefs().setText(wishslots::kReading.key(slot), reading(message));
}

int ReadingComponent::language() const {
    return prefs().get(pref::languageIndex);
}

void ReadingComponent::composeReadings(const char* table, int language,
                                       const TemplateValues& values) {
    // Tested here as well as in the overload, so that no table is loaded for a language without
    // texts.
    if (!hasTexts(language)) return;
    composeReadings(ContentTable::load(engine().resources(), table), language, values);
}

void ReadingComponent::composeReadings(const ContentTable& rows, int language,
                                       const TemplateValues& values) {
    if (!hasTexts(language)) return;
    // Emptied first so that composing again replaces the texts; row n must land at index n - 1,
    // where reading() looks for it.
    readings.clear();
    for (int n = 1; n <= readingCount_; ++n)
        readings.push_back(fillTemplate(rows.text(language, static_cast<std::size_t>(n)), values));
}

void ReadingComponent::updateReadingCommon() {
    tamamintask = prefs().get(pref::tmm);
    // The percentage is written only while the OK button is active; 57 shows as "%57".
    if (tamambuton->activeSelf()) yuzde->text = "%" + std::to_string(yuzdeint);
    finishOnBackKey();
    if (validReading(message)) askText->text = reading(message);
}

void ReadingComponent::finishOnBackKey() {
    // Back finishes the game only once the OK button is active, and not after a result has been
    // recorded.
    if (!engine().backPressed() || !tamambuton->activeSelf() || recorded_) return;
    // The same finish step as the OK button, in the same order. Without a controller the
    // counter would not advance and the reading would overwrite the previous slot.
    auto* controller = engine().findComponent<AnalysedGame>();
    if (!controller) return;
    // Must precede kayit, which reads the slot this call stores. The requested screen change waits
    // for the end of the frame, so both halves complete.
    controller->Anasayfagit();
    kayit();
}

}  // namespace zuvo
