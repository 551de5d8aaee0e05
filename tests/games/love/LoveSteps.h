#pragma once
// The steps of a visit to the love screen "ask" that the love test and reading tests share.
#include <string>

#include "games/love/Ask.h"
#include "names/Screens.h"
#include "games/love/AskText.h"
#include "support/AppRun.h"

namespace zuvo::testing {

inline Ask& loveTest(AppRun& run) {
    return run.component<Ask>();
}
inline AskText& loveReading(AppRun& run) {
    return run.component<AskText>();
}

// Opens the screen, types the partner's name and continues (spends the continue).
inline void enterAsk(AppRun& run, const std::string& partner = "Deniz",
                     Where where = Where::current()) {
    run.open(screens::kLove, where);
    run.type("Canvas/NamePanel/Name", partner, where);
    run.click("Ask.DevamBtn", where);
}
// Answers `count` questions, going round the answer buttons.
inline void answer(AppRun& run, int count, Where where = Where::current()) {
    static const char* const buttons[] = {"Canvas/Questions/Answers/Yes",
                                          "Canvas/Questions/Answers/No",
                                          "Canvas/Questions/Answers/Maybe"};
    for (int i = 0; i < count; ++i) run.click(buttons[i % 3], where);
}
// From the name panel to the shown reading: ten answers and the loading pause.
inline void playToReading(AppRun& run, const std::string& partner = "Deniz",
                          Where where = Where::current()) {
    enterAsk(run, partner, where);
    answer(run, Ask::kAnswerCount, where);
    run.wait(AnalysedGame::kLoadingSeconds + 0.1f);
    if (!run.shown("Ask.tamambuton", where))
        AppRun::fail("play to the reading", "the OK button did not show", where);
}

}  // namespace zuvo::testing
