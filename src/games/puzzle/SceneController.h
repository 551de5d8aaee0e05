#pragma once
// The board of the memory-card puzzle: deals sixteen cards (eight pairs) in a 4 x 4 grid from
// the template card, keeps the two cards turned in the current try, judges them and keeps the
// score, which the score label shows as "Score: N" ("Puan: N" in Turkish). Solving is read from
// that label elsewhere, so the label is the score's only public form.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class MainCard;

class SceneController : public Component {
  public:
    static constexpr int gridRows = 4;
    static constexpr int gridCols = 4;
    static constexpr float offsetX = 12.0f;  // between columns, world units
    static constexpr float offsetY = 17.0f;  // between rows, upwards
    static constexpr int kPairs = gridRows * gridCols / 2;
    static constexpr float kMismatchSeconds = 0.5f;

    GameObject* devam = nullptr;       // shown when the board is solved
    MainCard* originalCard = nullptr;  // the template, which becomes the card at (0, 0)
    std::vector<std::string> images;   // face pictures by card id
    MainCard* _firstRevealed = nullptr;
    MainCard* _secondRevealed = nullptr;
    int _score = 0;
    Text3D* scoreLabel = nullptr;

    // Fewer than two cards are turned.
    [[nodiscard]] bool canReveal() const { return _secondRevealed == nullptr; }

    // The score label's text for `score`, in the user's language.
    [[nodiscard]] static std::string scoreText(int score);
    // What the label reads once every pair is found.
    [[nodiscard]] static std::string solvedText() { return scoreText(kPairs); }

    void awake() override;
    void start() override;
    void update() override;

    // A shuffled copy: every order equally likely, the argument untouched.
    [[nodiscard]] std::vector<int> ShuffleArray(const std::vector<int>& numbers);
    // A card that has just been turned face up.
    void CardRevealed(MainCard& card);
    // Judges the two turned cards: a pair scores at once, a mismatch turns back after 0.5 s.
    Routine CheckMatch();
    // A fresh board and a fresh countdown.
    void Restart();

    static void describe(ClassBuilder<SceneController>& c);

  private:
    void deal();
};

}  // namespace zuvo
