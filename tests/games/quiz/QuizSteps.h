#pragma once
// The steps of a visit to the quiz screen "bilgi" that the quiz and knowledge reading tests
// share.
#include <string>

#include "games/quiz/AnswerKey.h"
#include "games/quiz/BilgiController.h"
#include "names/Screens.h"
#include "games/quiz/BilgiText.h"
#include "support/AppRun.h"

namespace zuvo::testing {

inline BilgiController& quizGame(AppRun& run) {
    return run.component<BilgiController>();
}
inline BilgiText& knowledgeReading(AppRun& run) {
    return run.component<BilgiText>();
}

inline std::string optionButton(char letter) {
    return std::string("Canvas/Game/Option") + letter;
}

// Opens the screen and starts the quiz from the intro panel (spends the continue).
inline void enterQuiz(AppRun& run, Where where = Where::current()) {
    run.open(screens::kQuiz, where);
    run.click("Canvas/Intro/Start", where);
}

// Answers the question on screen, rightly or not.
inline void answer(AppRun& run, bool right, Where where = Where::current()) {
    const char key = quiz::rightLetter(quizGame(run).message);
    if (key == 0) AppRun::fail("answer", "no question on screen", where);
    const char letter = right ? key : static_cast<char>(key == 'A' ? 'B' : 'A');
    run.click(optionButton(letter), where);
}

// Five answers, the first `right` of them right, then the last feedback's 2 seconds, after
// which the end panel shows and the loading pause begins.
inline void playQuiz(AppRun& run, int right, Where where = Where::current()) {
    for (int n = 0; n < BilgiController::kQuestionsPerQuiz; ++n) answer(run, n < right, where);
    run.wait(BilgiController::kFeedbackSeconds + 0.05f);
    if (!run.shown("BilgiController.sonsahne", where))
        AppRun::fail("play the quiz", "the end panel did not show", where);
}

// From the end panel to the reading with its OK button.
inline void reachQuizReading(AppRun& run, Where where = Where::current()) {
    run.wait(AnalysedGame::kLoadingSeconds + 0.1f);
    if (!run.shown("BilgiController.tamambuton", where))
        AppRun::fail("reach the reading", "the OK button did not show", where);
}

}  // namespace zuvo::testing
