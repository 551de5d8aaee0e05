#pragma once
// The knowledge quiz: five questions with four options and 28 seconds each, right and wrong
// answers counted, and the count of right answers handed to the knowledge reading. A question
// left too long loses the quiz.
#include <string>
#include <vector>

#include "games/quiz/Questions.h"
#include "platform/widgets/Widgets.h"
#include "readings/AnalysedGame.h"

namespace zuvo {

class BilgiController : public AnalysedGame {
  public:
    static constexpr int kQuestionsPerQuiz = 5;
    static constexpr float kQuestionSeconds = 28.0f;
    static constexpr float kFeedbackSeconds = 2.0f;
    // In its last seconds the timer's figure turns to the hurry colour.
    static constexpr float kHurrySeconds = 5.0f;
    static inline const Color kHurryColor = Color::rgb8(255, 96, 110);

    Label* BilgiText = nullptr;             // the question on screen
    std::vector<quiz::Question> questions;  // a1, a2, ... of the current language
    Label* aa = nullptr;                    // options A to D
    Label* bb = nullptr;
    Label* cc = nullptr;
    Label* dd = nullptr;
    int message = 0;                  // row of the question on screen
    int sonsayi = 0;                  // answers given
    GameObject* sonsahne = nullptr;   // the end panel
    GameObject* oyunsahne = nullptr;  // the question panel
    float sorusure = kQuestionSeconds;
    Label* suretext = nullptr;
    int dogruint = 0;
    Label* dogrutext = nullptr;
    int yanlisint = 0;
    Label* yanlistext = nullptr;
    int kacinci = 1;  // number of the question on screen, 1-based
    Label* kacincisoru = nullptr;
    GameObject* cnvkaybettin = nullptr;  // the lost panel
    GameObject* dogrucvp = nullptr;      // right-answer feedback
    GameObject* yanliscvp = nullptr;     // wrong-answer feedback
    float cevapsure = kFeedbackSeconds;  // feedback seconds left
    bool basla = false;                  // the question timer runs

    void update() override;

    // The start control: the question timer runs from now on.
    void Baslayalım();
    void secimA() { answer('A'); }
    void secimB() { answer('B'); }
    void secimC() { answer('C'); }
    void secimD() { answer('D'); }
    void DogruCevap();
    void YanlisCevap();
    // The next question, with a fresh 28 seconds.
    void Randomm();

    [[nodiscard]] const char* finishEvent(int slot) const override;

    static void describe(ClassBuilder<BilgiController>& c);

  private:
    void awakeGame() override;
    void answer(char letter);
    // On the fifth answer, before it is judged: the rewarded video, then the banner goes.
    void endAdverts();
    void drawQuestion();
    void showQuestion();
    void showFeedbackTimer();
    void showEnd();
    void showTimer();

    Color timerColor_;  // the figure's colour as laid out
    [[nodiscard]] int language() const;
};

}  // namespace zuvo
