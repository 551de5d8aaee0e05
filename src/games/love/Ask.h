#pragma once
// The love test: the partner's name, then ten questions about love whose answers are not
// weighed (every answer draws the next question at random), then the end panel and the
// loading pause before the love reading. At the end it closes the banner and offers the
// rewarded video of the components on its own object (Reklam, RewardedAds).
#include <array>
#include <string>

#include "platform/widgets/Widgets.h"
#include "readings/AnalysedGame.h"

namespace zuvo {

class Ask : public AnalysedGame {
  public:
    static constexpr int kQuestionCount = 50;
    static constexpr int kAnswerCount = 10;
    // The counter starts at 1 and reaches this with the last answer.
    static constexpr int kEndCounter = kAnswerCount + 1;
    // The counter once the end has been handled, so that it is handled once.
    static constexpr int kEndHandled = kEndCounter + 1;

    TextField* mInputField = nullptr;  // the partner's name
    Label* askText = nullptr;
    std::array<std::string, kQuestionCount> a{};  // a1 ... a50, the current language's
    int message = 0;                              // the question shown, 1 to 50
    int sonsayi = 0;                              // 1 before the first answer
    GameObject* sonsahne = nullptr;               // the end panel
    GameObject* oyunsahne = nullptr;              // the question panel
    GameObject* kupyazi = nullptr;                // hidden with the question panel
    GameObject* DevamBtn = nullptr;
    Label* sayitext = nullptr;

    void update() override;
    // Every answer button: the next question, whatever was answered.
    void Randomm();

    [[nodiscard]] const char* finishEvent(int slot) const override;

    static void describe(ClassBuilder<Ask>& c);

  private:
    void awakeGame() override;
    void drawQuestion();
    void endTest();
};

}  // namespace zuvo
