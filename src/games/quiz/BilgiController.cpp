/*
 * Runs the quiz in two halves: button presses change the state and update paints it. A press finds
 * its row by the text on screen, raises the count of right or wrong answers, turns on the matching
 * feedback and lets Randomm draw the next row. On its next run update copies counts and question
 * to the labels, runs both clocks down and switches the panels. The two halves meet in sonsayi: at
 * five, answer refuses further presses, and showEnd closes the quiz once no feedback is active and
 * stores dogruint for the knowledge reading.
 */
#include "games/quiz/BilgiController.h"

#include <cmath>

#include "games/quiz/AnswerKey.h"
#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "outreach/adverts/Reklam.h"
#include "outreach/adverts/RewardedAds.h"

namespace zuvo {

namespace {

// The timer shows whole seconds; an exact half goes to the even neighbour (27.5 shows 28,
// 26.5 shows 26), whatever rounding mode the process runs in.
int roundHalfToEven(float seconds) {
    const double floor = std::floor(static_cast<double>(seconds));
    const double fraction = static_cast<double>(seconds) - floor;
    auto whole = static_cast<long long>(floor);
    // The odd test is "not 0" because the remainder of a negative odd number is -1: -0.5 floors to
    // -1 with fraction 0.5 and goes up to 0.
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

}  // namespace

// The registered names are plain strings, so renaming a member does not rename its entry here. The
// question table is left out, as awakeGame fills it.
void BilgiController::describe(ClassBuilder<BilgiController>& c) {
    c.base<AnalysedGame>()
        .field("BilgiText", &BilgiController::BilgiText)
        .field("aa", &BilgiController::aa)
        .field("bb", &BilgiController::bb)
        .field("cc", &BilgiController::cc)
        .field("dd", &BilgiController::dd)
        .field("message", &BilgiController::message)
        .field("sonsayi", &BilgiController::sonsayi)
        .field("sonsahne", &BilgiController::sonsahne)
        .field("oyunsahne", &BilgiController::oyunsahne)
        .field("sorusure", &BilgiController::sorusure)
        .field("suretext", &BilgiController::suretext)
        .field("dogruint", &BilgiController::dogruint)
        .field("dogrutext", &BilgiController::dogrutext)
        .field("yanlisint", &BilgiController::yanlisint)
        .field("yanlistext", &BilgiController::yanlistext)
        .field("kacinci", &BilgiController::kacinci)
        .field("kacincisoru", &BilgiController::kacincisoru)
        .field("cnvkaybettin", &BilgiController::cnvkaybettin)
        .field("dogrucvp", &BilgiController::dogrucvp)
        .field("yanliscvp", &BilgiController::yanliscvp)
        .field("cevapsure", &BilgiController::cevapsure)
        .field("basla", &BilgiController::basla)
        .op("Baslayalım", &BilgiController::Baslayalım)
        .op("secimA", &BilgiController::secimA)
        .op("secimB", &BilgiController::secimB)
        .op("secimC", &BilgiController::secimC)
        .op("secimD", &BilgiController::secimD)
        .op("DogruCevap", &BilgiController::DogruCevap)
        .op("YanlisCevap", &BilgiController::YanlisCevap)
        .op("Randomm", &BilgiController::Randomm);
}

int BilgiController::language() const {
    return prefs().get(pref::languageIndex);
}

void BilgiController::awakeGame() {
    // Kept before showTimer can put kHurryColor in its place; a question with fresh time gets this
    // colour back.
    timerColor_ = suretext->style.color;
    basla = false;
    dogruint = 0;
    cevapsure = kFeedbackSeconds;
    kacinci = 1;
    yanlisint = 0;
    // The draw needs only the row count of the language, so it can come before the questions are
    // loaded; showQuestion needs both.
    drawQuestion();
    sorusure = kQuestionSeconds;
    questions = quiz::loadQuestions(engine().resources(), language());
}

void BilgiController::Baslayalım() {
    basla = true;
}

void BilgiController::drawQuestion() {
    // Another language number has no questions: the row stays as it was.
    if (int rows = quiz::rowCount(language())) message = random().rangeInclusive(1, rows);
}

void BilgiController::answer(char letter) {
    // The count of right answers is a count out of five: a press during the last feedback,
    // while the question panel still shows, is not a sixth answer.
    if (sonsayi >= kQuestionsPerQuiz) return;
    if (sonsayi == kQuestionsPerQuiz - 1) endAdverts();
    // The label decides the row, not message: Randomm changes message at once, but the label
    // follows only in the next update, so a second press before that is still judged by the
    // question the user sees.
    const int row = quiz::findRow(questions, BilgiText->text);
    if (row == 0) return;
    if (quiz::rightLetter(row) == letter)
        DogruCevap();
    else
        YanlisCevap();
}

void BilgiController::endAdverts() {
    if (auto* video = gameObject().getComponent<RewardedAds>()) video->Clickonrewardshow();
    log().line("Ödüllü reklam bi kere gösterildi");
    if (auto* banner = gameObject().getComponent<Reklam>()) banner->BannerKapat();
}

void BilgiController::DogruCevap() {
    dogruint += 1;
    dogrucvp->setActive(true);
    Randomm();
}

void BilgiController::YanlisCevap() {
    yanlisint += 1;
    yanliscvp->setActive(true);
    Randomm();
}

// Right and wrong answers both end here, which makes sonsayi the count of all judged answers.
void BilgiController::Randomm() {
    drawQuestion();
    sorusure = kQuestionSeconds;
    sonsayi += 1;
    kacinci += 1;
}

const char* BilgiController::finishEvent(int) const {
    return "BILGI - COMPLETE";
}

void BilgiController::showQuestion() {
    // Rows count from 1 and elements from 0, so row 1 reads questions[0]. A row outside the loaded
    // table leaves the labels as they are.
    if (message < 1 || message > static_cast<int>(questions.size())) return;
    const quiz::Question& q = questions[static_cast<std::size_t>(message - 1)];
    BilgiText->text = q.text;
    aa->text = q.options[0];
    bb->text = q.options[1];
    cc->text = q.options[2];
    dd->text = q.options[3];
}

void BilgiController::showFeedbackTimer() {
    // Both feedbacks at once run the clock twice as fast.
    if (dogrucvp->activeSelf()) cevapsure -= deltaTime();
    if (yanliscvp->activeSelf()) cevapsure -= deltaTime();
    if (cevapsure <= 0) {
        dogrucvp->setActive(false);
        yanliscvp->setActive(false);
        // Refilled here so that the next feedback gets its full two seconds.
        cevapsure = kFeedbackSeconds;
    }
}

void BilgiController::showEnd() {
    // Waiting for both feedbacks lets the user see the fifth answer judged. The condition stays
    // true afterwards, so the steps below run again on later frames.
    if (sonsayi < kQuestionsPerQuiz || dogrucvp->activeSelf() || yanliscvp->activeSelf()) return;
    sonsahne->setActive(true);
    oyunsahne->setActive(false);
    cnvkaybettin->setActive(false);
    prefs().set(pref::dogruint, dogruint);
    Analizz();
}

void BilgiController::showTimer() {
    if (basla) sorusure -= playTime();
    suretext->text = std::to_string(roundHalfToEven(sorusure));
    // From the figure 5 on (4.5 seconds and less show 4 and below).
    suretext->style.color = sorusure < kHurrySeconds + 0.5f ? kHurryColor : timerColor_;
    if (sorusure <= 0) {
        // The clock is not stopped at the end of the quiz and can still reach zero behind the end
        // panel; this test keeps the lost panel away then.
        if (!sonsahne->activeSelf()) cnvkaybettin->setActive(true);
        oyunsahne->setActive(false);
    }
}

// The order matters: a feedback that runs out in this frame lets showEnd open the end panel at
// once, and showTimer then already sees that panel active.
void BilgiController::update() {
    kacincisoru->text = std::to_string(kacinci);
    dogrutext->text = std::to_string(dogruint);
    yanlistext->text = std::to_string(yanlisint);
    showQuestion();
    showFeedbackTimer();
    showEnd();
    // The quiz checks the pause before it counts the frame, so the reading shows a frame
    // after the pause is full.
    loadingPause(PauseOrder::CheckThenAdd);
    showTimer();
    copyKeys();
}

}  // namespace zuvo
