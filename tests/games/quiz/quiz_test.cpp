// The knowledge quiz: the count of right answers it hands to the reading, the question timer
// and the lost panel, the timer's display, the feedback, the fifth answer's adverts, and the
// answers that cannot be judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/quiz/QuizSteps.h"
#include "platform/services/Reachability.h"
#include "support/AppFolder.h"

namespace zuvo::testing {
namespace {

TEST(Quiz, StoresTheRightAnswersAndShowsTheEndAfterTheLastFeedback) {
    // None, all and two counts in between; with 2 and 3 the right and wrong totals differ, so
    // swapped counters would be noticed.
    for (int right : {0, 2, 3, 5}) {
        SCOPED_TRACE(std::to_string(right) + " right");
        AppRun s;
        s.store().setInt("devamsayi", 1);
        enterQuiz(s);
        EXPECT_EQ(s.store().getInt("devamsayi"), 0) << "starting spends the continue";
        // Answers one by one instead of through playQuiz, which would wait out the last feedback
        // and skip the state checked before it.
        for (int n = 0; n < 5; ++n) {
            EXPECT_EQ(s.text("BilgiController.kacincisoru"), std::to_string(n + 1));
            answer(s, n < right);
        }
        EXPECT_EQ(s.text("BilgiController.dogrutext"), std::to_string(right));
        EXPECT_EQ(s.text("BilgiController.yanlistext"), std::to_string(5 - right));
        // The end waits for the last feedback to go.
        EXPECT_FALSE(s.shown("BilgiController.sonsahne"));
        // Asks whether the key exists at all, because in the round with no right answer a stored 0
        // would look the same as nothing stored.
        EXPECT_EQ(s.store().snapshot().count("dogruint"), 0u);
        // Just over the 2 seconds of feedback that hold back the end.
        s.wait(2.05f);
        EXPECT_TRUE(s.shown("BilgiController.sonsahne"));
        EXPECT_FALSE(s.shown("BilgiController.oyunsahne"));
        EXPECT_FALSE(s.shown("BilgiController.AnalizBtn"));
        EXPECT_TRUE(s.shown("BilgiController.loadingObj"));
        EXPECT_EQ(s.store().getInt("dogruint"), right);
    }
}

TEST(Quiz, APressDuringTheLastFeedbackIsNotASixthAnswer) {
    AppRun s;
    enterQuiz(s);
    for (int n = 0; n < 5; ++n) answer(s, true);
    // The answer buttons are still on screen during the last feedback, so the two presses below do
    // reach them.
    ASSERT_TRUE(s.shown("BilgiController.oyunsahne"));
    answer(s, true);
    // One right and one wrong press, so that a sixth answer would show in one counter or the
    // other.
    answer(s, false);
    EXPECT_EQ(quizGame(s).sonsayi, 5);
    EXPECT_EQ(quizGame(s).dogruint, 5);
    EXPECT_EQ(quizGame(s).yanlisint, 0);
    s.wait(2.05f);
    EXPECT_EQ(s.store().getInt("dogruint"), 5);
}

// The reading shows once the pause is full, on the frame after it, and stays; the end keeps
// its effect on every frame without starting the pause again.
TEST(Quiz, TheLoadingPauseEndsInTheReadingAndStays) {
    AppRun s;
    enterQuiz(s);
    playQuiz(s, 5);
    s.wait(9.8f);
    // Stops a little short of the pause's end; the loop below then steps to the very frame in
    // which sure is full.
    EXPECT_TRUE(s.shown("BilgiController.loadingObj"));
    EXPECT_FALSE(s.shown("BilgiController.tamambuton"));
    while (quizGame(s).sure < AnalysedGame::kLoadingSeconds) s.frames(1);
    EXPECT_FALSE(s.shown("BilgiController.tamambuton")) << "checked before the frame counts";
    // The pause is compared before the frame's time is added, so the frame that fills it still
    // shows the loading and the next one switches.
    s.frames(1);
    EXPECT_FALSE(s.shown("BilgiController.loadingObj"));
    EXPECT_TRUE(s.shown("BilgiController.metinObj"));
    EXPECT_TRUE(s.shown("BilgiController.tamambuton"));
    EXPECT_FALSE(s.shown("BilgiController.geributon"));
    const float sure = quizGame(s).sure;
    const int percentage = knowledgeReading(s).yuzdeint;
    // Longer than the 28 seconds of a question, so a question clock still at work behind the
    // reading would bring up the lost panel.
    s.wait(30);
    // Equal to the last digit: the pause has stopped counting and was not started again.
    EXPECT_EQ(quizGame(s).sure, sure);
    EXPECT_EQ(knowledgeReading(s).yuzdeint, percentage);
    EXPECT_TRUE(s.shown("BilgiController.tamambuton"));
    EXPECT_FALSE(s.shown("BilgiController.cnvkaybettin")) << "the question's time ran out long ago";
}

TEST(QuizTimer, DoesNotRunBeforeTheStart) {
    AppRun s;
    s.open(screens::kQuiz);
    // Longer than a question's 28 seconds, so a clock running behind the intro would already have
    // lost the quiz.
    s.wait(40);
    EXPECT_EQ(quizGame(s).sorusure, 28.0f);
    EXPECT_EQ(s.text("BilgiController.suretext"), "28");
    EXPECT_FALSE(s.shown("BilgiController.cnvkaybettin"));
}

TEST(QuizTimer, TwentyEightSecondsLoseTheQuizForGood) {
    AppRun s;
    s.store().setInt("devamsayi", 1);
    enterQuiz(s);
    // One right answer first, so the quiz is lost midway with something in the counters, and still
    // no result may be stored. It also starts the clock afresh at 28, from which the waits below
    // are counted: 27.9 and then 0.1.
    answer(s, true);
    s.wait(27.9f);
    EXPECT_FALSE(s.shown("BilgiController.cnvkaybettin"));
    EXPECT_TRUE(s.shown("BilgiController.oyunsahne"));
    s.wait(0.1f);
    EXPECT_TRUE(s.shown("BilgiController.cnvkaybettin"));
    EXPECT_FALSE(s.shown("BilgiController.oyunsahne"));
    // Taken once the quiz is lost, so the comparison shows that a minute on the lost panel writes
    // nothing.
    const auto stored = s.store().snapshot();
    s.wait(60);
    EXPECT_TRUE(s.shown("BilgiController.cnvkaybettin"));
    EXPECT_FALSE(s.shown("BilgiController.sonsahne"));
    EXPECT_LT(quizGame(s).sorusure, -60.0f) << "the time keeps falling";
    EXPECT_EQ(s.store().snapshot(), stored);
    EXPECT_EQ(s.store().snapshot().count("dogruint"), 0u);

    s.click("Canvas/Lost/Menu");
    EXPECT_EQ(s.screen(), screens::kMainMenu);
    EXPECT_EQ(s.store().getInt("devamsayi"), 0) << "the spent continue stays spent";
    EXPECT_EQ(s.store().getInt("tmm"), 0);
}

// The connectivity notice covers the answers: the question's time waits while it shows, and
// runs again once the retry takes it away.
TEST(QuizTimer, StandsStillWhileTheConnectivityNoticeCoversTheQuestion) {
    AppRun s;
    enterQuiz(s);
    s.wait(2);
    s.loseConnection();
    ASSERT_TRUE(s.shown("Canvas/Connection/Panel"));
    const float left = quizGame(s).sorusure;
    // Far more than the time left, so the quiz would be lost if the clock ran under the notice.
    s.wait(60);
    EXPECT_EQ(quizGame(s).sorusure, left);
    EXPECT_FALSE(s.shown("BilgiController.cnvkaybettin"));

    // The retry needs a connection to find, so it is restored before the click.
    s.services().reachability.set = Reach::LocalNetwork;
    s.click("Canvas/Connection/Panel/Box/Retry");
    s.wait(left + 0.1f);
    EXPECT_TRUE(s.shown("BilgiController.cnvkaybettin"));
}

TEST(QuizTimer, ShowsWholeSecondsWithHalvesToTheEvenNeighbour) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Halves go to the even neighbour: 27.5 shows 28, but 26.5 shows 26. The pairs 27.49 and 26.51
    // lie just beside the halves and round the ordinary way, and -0.5 shows "0" without a minus
    // sign.
    const Case cases[] = {{28.0f, "28"},  {27.5f, "28"}, {26.5f, "26"}, {27.49f, "27"},
                          {26.51f, "27"}, {0.5f, "0"},   {1.5f, "2"},   {-0.5f, "0"},
                          {-1.5f, "-2"},  {-2.7f, "-3"}};
    AppRun s;
    s.open(screens::kQuiz);  // the timer stands still before the start
    for (auto [seconds, shown] : cases) {
        SCOPED_TRACE(seconds);
        quizGame(s).sorusure = seconds;
        s.frames(1);
        EXPECT_EQ(s.text("BilgiController.suretext"), shown);
    }
}

TEST(QuizTimer, TurnsToTheHurryColourInItsLastFiveSeconds) {
    AppRun s;
    s.open(screens::kQuiz);
    Label& label = *quizGame(s).suretext;
    // Remembered before the first change, since this is the colour the label has to return to.
    const Color laidOut = label.style.color;
    // If the two colours were the same, no case below could tell hurry from calm.
    ASSERT_NE(laidOut, BilgiController::kHurryColor);
    // The change falls between 5.6, which shows as 6, and 5.4, which shows as 5, so the colour
    // turns together with the number the player reads and not at exactly 5.0.
    const std::pair<float, bool> cases[] = {{28.0f, false}, {6.0f, false}, {5.6f, false},
                                            {5.4f, true},   {5.0f, true},  {0.2f, true},
                                            {28.0f, false}};  // the next question, calm again
    for (auto [seconds, hurry] : cases) {
        SCOPED_TRACE(seconds);
        quizGame(s).sorusure = seconds;
        s.frames(1);
        EXPECT_EQ(label.style.color, hurry ? BilgiController::kHurryColor : laidOut);
    }
}

TEST(QuizTimer, EveryAnswerStartsTheNextQuestionAtTwentyEight) {
    AppRun s;
    enterQuiz(s);
    s.wait(10);
    // 28 less the 10 seconds waited.
    EXPECT_EQ(s.text("BilgiController.suretext"), "18");
    // A wrong answer on purpose: it must restart the clock just as the right one below does.
    answer(s, false);
    EXPECT_EQ(s.text("BilgiController.suretext"), "28");
    // With the 10 seconds before, this makes 30. Without the restart the question would have been
    // lost during this wait.
    s.wait(20);
    answer(s, true);
    EXPECT_EQ(s.text("BilgiController.suretext"), "28");
}

TEST(QuizFeedback, LastsTwoSecondsAndOneWhenBothShow) {
    AppRun s;
    enterQuiz(s);
    answer(s, true);
    // The two waits bracket the 2 seconds: still there at 1.9, gone at 2.05.
    s.wait(1.9f);
    EXPECT_TRUE(s.shown("BilgiController.dogrucvp"));
    s.wait(0.15f);
    EXPECT_FALSE(s.shown("BilgiController.dogrucvp"));
    // Back at its full length, ready for the next feedback.
    EXPECT_EQ(quizGame(s).cevapsure, 2.0f);

    answer(s, true);
    // Follows with no wait in between, so the wrong mark appears while the right one still shows.
    // The same 2 seconds then run out in one: both are there at 0.9 and gone at 1.05.
    answer(s, false);
    EXPECT_TRUE(s.shown("BilgiController.dogrucvp"));
    EXPECT_TRUE(s.shown("BilgiController.yanliscvp"));
    s.wait(0.9f);
    EXPECT_TRUE(s.shown("BilgiController.yanliscvp"));
    s.wait(0.15f);
    EXPECT_FALSE(s.shown("BilgiController.dogrucvp"));
    EXPECT_FALSE(s.shown("BilgiController.yanliscvp"));
}

TEST(QuizAnswers, AreJudgedByTheAnswerKeyOfTheRowOnScreen) {
    struct Case {
        int language, row;
        char right;
        // Null where only the letter is checked and not the wording.
        const char* question;
    };
    const Case cases[] = {
        {1, 8, 'B', "Bir Saat Kaç Saniyedir?"},
        {1, 12, 'A', "Barometre Neyi Ölçer?"},
        {0, 4, 'B', "How many seconds is an hour?"},
        {0, 24, 'C', "300 / 2 + 23"},
        {1, 56, 'B', nullptr},  // the last rows of each language
        {0, 25, 'D', nullptr},
    };
    for (const Case& c : cases) {
        for (char letter : {'A', 'B', 'C', 'D'}) {
            SCOPED_TRACE("language " + std::to_string(c.language) + ", row " +
                         std::to_string(c.row) + ", option " + letter);
            // A fresh run for each letter, 24 in all, so the counters start at 0 and a single
            // press decides them.
            AppRun s;
            s.store().setInt("_language_index", c.language);
            enterQuiz(s);
            quizGame(s).message = c.row;
            // Setting the row by hand changes nothing on screen yet. The frame puts its text
            // there, and the press is judged by the question on screen.
            s.frames(1);
            if (c.question) {
                EXPECT_EQ(s.text("BilgiController.BilgiText"), c.question);
            }
            EXPECT_NE(s.text("BilgiController.aa"), "");
            s.click(optionButton(letter));
            EXPECT_EQ(quizGame(s).dogruint, letter == c.right ? 1 : 0);
            EXPECT_EQ(quizGame(s).yanlisint, letter == c.right ? 0 : 1);
            // Right or wrong, the press counts as one answer.
            EXPECT_EQ(quizGame(s).sonsayi, 1);
        }
    }
}

TEST(QuizAnswers, AQuestionThatMatchesNoRowIsNotJudged) {
    for (const char* onScreen : {"", "What is the capital of Atlantis?"}) {
        SCOPED_TRACE(onScreen);
        AppRun s;
        enterQuiz(s);
        quizGame(s).message = 0;  // nothing drawn: the text on screen stays
        quizGame(s).BilgiText->text = onScreen;
        // Clicked directly, because answer() stops the run when there is no question to look up.
        s.click(optionButton('A'));
        s.click(optionButton('B'));
        EXPECT_EQ(quizGame(s).sonsayi, 0);
        // Still the first question: a press that cannot be judged does not move the quiz on.
        EXPECT_EQ(quizGame(s).kacinci, 1);
        EXPECT_EQ(quizGame(s).dogruint + quizGame(s).yanlisint, 0);
        EXPECT_FALSE(s.shown("BilgiController.dogrucvp"));
        EXPECT_FALSE(s.shown("BilgiController.yanliscvp"));
        EXPECT_GT(quizGame(s).sorusure, 27.0f) << "no fresh question, but the clock runs on";
        EXPECT_LT(quizGame(s).sorusure, 28.0f);
    }
}

TEST(QuizQuestions, AreDrawnFromEveryRowOfTheLanguage) {
    struct Case {
        int language, rows;
    };
    for (auto [language, rows] : {Case{0, 25}, Case{1, 56}}) {
        SCOPED_TRACE(language);
        AppRun s;
        s.store().setInt("_language_index", language);
        s.open(screens::kQuiz);
        ASSERT_EQ(quizGame(s).questions.size(), static_cast<std::size_t>(rows));
        // One place more than there are rows, since rows are numbered from 1; place 0 stays
        // unused.
        std::vector<int> seen(static_cast<std::size_t>(rows) + 1, 0);
        // A hundred draws for each row, so 2500 for the 25 rows of language 0 and 5600 for the 56
        // of language 1.
        for (int draw = 0; draw < 100 * rows; ++draw) {
            quizGame(s).Randomm();
            // These two checks also guard the index into seen, so they must stop the test and not
            // merely report.
            ASSERT_GE(quizGame(s).message, 1);
            ASSERT_LE(quizGame(s).message, rows);
            ++seen[static_cast<std::size_t>(quizGame(s).message)];
        }
        // About 100 draws are expected for each row, with a spread of about 10. The floor of 40
        // lies some six spreads below, so an even draw does not fail by bad luck, while a row that
        // is rarely drawn does.
        for (int row = 1; row <= rows; ++row) EXPECT_GT(seen[row], 40) << "row " << row;
    }
}

// A damaged row of the table is logged and left empty in its place: the rows after it keep
// their numbers and so their letters of the answer key, and the empty one is never judged.
TEST(QuizQuestions, ADamagedRowKeepsTheNumbersOfTheRest) {
    AppFolder folder;
    // The second row has three options instead of four; the rows around it are whole. The table is
    // written before the run is created, which then reads its content from this folder.
    folder.write("content/quiz/questions.json", R"({"en": [
        {"question": "One?", "options": ["a", "b", "c", "d"]},
        {"question": "Two?", "options": ["a", "b", "c"]},
        {"question": "Three?", "options": ["a", "b", "c", "d"]}], "tr": []})");
    AppRun s(folder.path());
    enterQuiz(s);
    EXPECT_TRUE(s.logged("content/quiz/questions.json: row 2 is not a question with four options",
                         LogLevel::Error));
    // Still three: the damaged row keeps its place instead of being dropped, or "Three?" would
    // become row 2 and be judged by the wrong letter.
    ASSERT_EQ(quizGame(s).questions.size(), 3u);
    quizGame(s).message = 3;
    s.frames(1);
    EXPECT_EQ(s.text("BilgiController.BilgiText"), "Three?");
    s.click(optionButton('A'));  // row 3's letter
    EXPECT_EQ(quizGame(s).dogruint, 1);

    quizGame(s).message = 2;
    // Makes the screen match the empty row 2, the one case in which a plain comparison of texts
    // would find a row to judge.
    quizGame(s).BilgiText->text = "";
    s.click(optionButton('C'));
    EXPECT_EQ(quizGame(s).sonsayi, 1) << "the empty row is not an answer";
}

TEST(QuizQuestions, AnUnknownLanguageDrawsNothingAndJudgesNothing) {
    AppRun s;
    s.store().setInt("_language_index", 2);
    enterQuiz(s);
    // The text from the layout, kept so that the later comparison shows that neither the draw nor
    // the press replaced it.
    const std::string laidOut = s.text("BilgiController.BilgiText");
    quizGame(s).Randomm();
    // Clicked directly, since answer() would stop the run with no question drawn.
    s.click(optionButton('B'));
    EXPECT_EQ(quizGame(s).message, 0);
    EXPECT_TRUE(quizGame(s).questions.empty());
    EXPECT_EQ(s.text("BilgiController.BilgiText"), laidOut);
    EXPECT_EQ(quizGame(s).dogruint + quizGame(s).yanlisint, 0);
}

// The fifth answer plays the rewarded video, says so and closes the banner, once, before it is
// judged: the quiz goes on under the video, and the answer is counted.
TEST(QuizAdverts, TheFifthAnswerPlaysTheVideoAndClosesTheBannerOnce) {
    const char* const kShown = "Ödüllü reklam bi kere gösterildi";
    AppRun s;
    enterQuiz(s);
    s.wait(1.1f);  // the banner and the video have loaded
    ASSERT_TRUE(s.services().adverts.bannerShown());
    // Four answers must leave the adverts alone, which the next three checks confirm before the
    // fifth is given.
    for (int n = 0; n < 4; ++n) answer(s, true);
    EXPECT_EQ(s.timesLogged(kShown), 0);
    EXPECT_EQ(s.timesLogged("Banner Kapatıldı"), 0);
    EXPECT_EQ(s.services().adverts.cover().kind, AdvertCover::Kind::None);

    // Counts every line logged so far, the dropped ones too, because the log lets go of its oldest
    // lines and a plain index would then point elsewhere.
    const std::size_t first = log().dropped() + log().lines().size();
    answer(s, true);
    EXPECT_EQ(s.services().adverts.cover().kind, AdvertCover::Kind::Video);
    EXPECT_EQ(s.services().adverts.cover().offer, std::vector<std::string>{"video_gives_gold"});
    EXPECT_FALSE(s.services().adverts.bannerShown());
    EXPECT_EQ(quizGame(s).dogruint, 5) << "judged after the adverts";
    std::vector<std::string> said;
    // Turns that count back into an index. With 10 lines dropped and 90 held it was 100; if 15
    // have been dropped by now, the first new line is at 85.
    for (std::size_t i = first - log().dropped(); i < log().lines().size(); ++i)
        said.push_back(log().lines()[i].text);
    const auto shown = std::find(said.begin(), said.end(), kShown);
    const auto closed = std::find(said.begin(), said.end(), "Banner Kapatıldı");
    ASSERT_NE(shown, said.end());
    // Both positions are in the same list, so comparing them compares the order in which the lines
    // were logged.
    EXPECT_LT(shown, closed) << "the video first, then the banner";

    s.wait(6);  // the video plays to its end under which the quiz ends
    EXPECT_EQ(s.timesLogged(kShown), 1);
    // Looks at the whole run, to show that the frames after the fifth answer did not close the
    // banner again.
    EXPECT_EQ(s.timesLogged("Banner Kapatıldı"), 1);
    EXPECT_TRUE(s.shown("BilgiController.sonsahne"));
    EXPECT_EQ(s.store().getInt("dogruint"), 5);
}

TEST(QuizAdverts, WithoutAVideoTheQuizGoesOn) {
    // A fill rate of 0 leaves the run without a video to play.
    AppRun s(ZUVO_SOURCE_DIR, R"({"adverts.fillRate": 0})");
    enterQuiz(s);
    s.wait(1.1f);
    // Right for n = 0, 2 and 4 and wrong for 1 and 3, which gives the 3 right answers stored at
    // the end.
    for (int n = 0; n < 5; ++n) answer(s, n % 2 == 0);
    EXPECT_TRUE(s.logged("Reward based video ad is not ready yet", LogLevel::Info));
    EXPECT_EQ(s.services().adverts.cover().kind, AdvertCover::Kind::None);
    // With no video in the way, the end still waits for the last feedback's 2 seconds.
    s.wait(2.05f);
    EXPECT_EQ(s.store().getInt("dogruint"), 3);
}

}  // namespace
}  // namespace zuvo::testing
