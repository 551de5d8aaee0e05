/*
 * Runs the love test from the first question to the end panel, with sonsayi as its state. Randomm
 * moves the counter on with each answer, and update redraws the labels from the current state and
 * calls endTest when the counter reaches kEndCounter. The question texts are loaded once, at
 * creation, for the language stored then.
 */
#include "games/love/Ask.h"

#include "localization/ByLanguage.h"
#include "names/StoreKeys.h"
#include "platform/content/ContentTable.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Utf8.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "outreach/adverts/Reklam.h"
#include "outreach/adverts/RewardedAds.h"

namespace zuvo {

void Ask::describe(ClassBuilder<Ask>& c) {
    c.base<AnalysedGame>()
        .field("mInputField", &Ask::mInputField)
        .field("askText", &Ask::askText)
        .numbered("a", &Ask::a)
        .field("message", &Ask::message)
        .field("sonsayi", &Ask::sonsayi)
        .field("sonsahne", &Ask::sonsahne)
        .field("oyunsahne", &Ask::oyunsahne)
        .field("kupyazi", &Ask::kupyazi)
        .field("DevamBtn", &Ask::DevamBtn)
        .field("sayitext", &Ask::sayitext)
        .op("Randomm", &Ask::Randomm);
}

void Ask::awakeGame() {
    // The question and the counter are set before the language check, so the test can run even
    // when the language has no texts; the array then keeps what it held.
    drawQuestion();
    sonsayi = 1;
    const int language = prefs().get(pref::languageIndex);
    if (!hasTexts(language)) return;
    auto table = ContentTable::load(engine().resources(), "content/love/questions.json");
    // Questions count from 1 and the array from 0: question 50 lies in a[49].
    for (int n = 1; n <= kQuestionCount; ++n)
        a[static_cast<std::size_t>(n - 1)] = table.text(language, static_cast<std::size_t>(n));
}

void Ask::drawQuestion() {
    // Earlier draws are not remembered, so a question can come up again within one test.
    message = random().rangeInclusive(1, kQuestionCount);
}

void Ask::Randomm() {
    // Two answers in one frame would step over the end, and the test would never finish.
    if (sonsayi >= kEndCounter) return;
    drawQuestion();
    // From 1, the tenth answer brings the counter to 11, which update takes as the end.
    sonsayi += 1;
}

void Ask::update() {
    // The range check guards the index, since message is also a field that a screen can set.
    if (message >= 1 && message <= kQuestionCount)
        askText->text = a[static_cast<std::size_t>(message - 1)];
    if (sonsayi == kEndCounter) endTest();
    updateFinish();
    // Counted in characters, not bytes: a lone "Ş" takes two bytes in UTF-8 but is still too
    // short.
    DevamBtn->setActive(utf8::length(mInputField->text()) > 1);
    sayitext->text = std::to_string(sonsayi);
}

void Ask::endTest() {
    // Both advert components are optional; the test ends the same way without them.
    if (auto* banner = gameObject().getComponent<Reklam>()) banner->BannerKapat();
    if (auto* video = gameObject().getComponent<RewardedAds>()) video->Clickonrewardshow();
    log().line("Ödüllü reklam bi kere gösterildi");
    sonsahne->setActive(true);
    oyunsahne->setActive(false);
    kupyazi->setActive(false);
    Analizz();
    // Moving from 11 to 12 keeps update from ending the test again, and Randomm still refuses
    // answers.
    sonsayi = kEndHandled;
}

const char* Ask::finishEvent(int /*slot*/) const {
    return "ASK - COMPLETE";
}

}  // namespace zuvo
