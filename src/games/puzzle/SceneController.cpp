/*
 * Deals the memory board, judges each pair of revealed cards and ends the game once every pair is
 * found. A card reports its click to CardRevealed; the second one starts CheckMatch, which either
 * scores the pair or turns both back. The score goes into the label, where the cards and
 * BulmacaController read it, and update closes the board when it reaches kPairs.
 */
#include "games/puzzle/SceneController.h"

#include "games/puzzle/MainCard.h"
#include "localization/GameMultiLang.h"
#include "names/Screens.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "outreach/adverts/Reklam.h"

namespace zuvo {

void SceneController::describe(ClassBuilder<SceneController>& c) {
    c.field("devam", &SceneController::devam)
        .field("originalCard", &SceneController::originalCard)
        .field("images", &SceneController::images)
        .optionalField("_firstRevealed", &SceneController::_firstRevealed)
        .optionalField("_secondRevealed", &SceneController::_secondRevealed)
        .field("_score", &SceneController::_score)
        .field("scoreLabel", &SceneController::scoreLabel)
        .op("Restart", &SceneController::Restart);
}

void SceneController::awake() {
    _score = 0;
    // Too few faces is logged but does not stop the deal, since deal has a face to fall back on.
    if (images.size() < static_cast<std::size_t>(kPairs))
        log().error("SceneController: " + std::to_string(images.size()) + " card faces for " +
                    std::to_string(kPairs) + " pairs; the rest keep the template's face");
    deal();
}

std::string SceneController::scoreText(int score) {
    // Other components recognise the solved board by this text, so a change to its form has to
    // reach solvedText too.
    return GameMultiLang::GetTraduction("puzzle_score") + std::to_string(score);
}

// The screen's label reads the score of a fresh board in the language of the run.
void SceneController::start() {
    scoreLabel->text = scoreText(_score);
}

void SceneController::deal() {
    GameObject& original = originalCard->gameObject();
    // Taken before the loop, which moves the template itself; every cell is measured from this
    // point.
    const Vec3 start = original.transform.position;
    const auto* sprite = original.widgetAs<SpriteRenderer>();
    // What a card shows for an id that has no face of its own: the template as the screen
    // drew it, before the deal turns it into the first card.
    const std::string templateFace = sprite ? sprite->sprite : std::string();
    // With three images, ids 0 to 2 get their own and id 3 gets the template's face.
    auto face = [&](int id) {
        auto i = static_cast<std::size_t>(id);
        return i < images.size() ? images[i] : templateFace;
    };
    std::vector<int> ids;
    // Each id goes in twice, giving 0, 0, 1, 1 and so on, so every card has exactly one partner.
    for (int id = 0; id < kPairs; ++id) ids.insert(ids.end(), {id, id});
    const std::vector<int> shuffled = ShuffleArray(ids);
    for (int c = 0; c < gridCols; ++c) {
        for (int r = 0; r < gridRows; ++r) {
            MainCard* card = originalCard;
            // The template serves as the card of column 0, row 0, and only the other cells need a
            // copy.
            if (c != 0 || r != 0) {
                // Beside the template, named by column and row so that scripts can reach it.
                GameObject* copy = engine().instantiate(original, original.parent());
                // The card in column 2, row 1 becomes "Card21".
                copy->name = "Card" + std::to_string(c) + std::to_string(r);
                card = copy->getComponent<MainCard>();
            }
            // The shuffled list is read row by row: with four columns, column 2 of row 1 is entry
            // 6. The grid must not have more cells than the list has entries, twice kPairs.
            int id = shuffled[static_cast<std::size_t>(r * gridCols + c)];
            card->ChangeSprite(id, face(id));
            card->gameObject().transform.position = {start.x + c * offsetX, start.y + r * offsetY,
                                                     start.z};
        }
    }
}

// A Fisher-Yates shuffle on a copy, leaving the caller's list as it was. Step i picks from the
// places i to the end and then leaves place i alone, so no number is lost or doubled. An empty
// list comes back empty.
std::vector<int> SceneController::ShuffleArray(const std::vector<int>& numbers) {
    std::vector<int> copy = numbers;
    const int n = static_cast<int>(copy.size());
    for (int i = 0; i < n; ++i) {
        int j = random().rangeInclusive(i, n - 1);
        std::swap(copy[static_cast<std::size_t>(i)], copy[static_cast<std::size_t>(j)]);
    }
    return copy;
}

// The caller must ask canReveal first, as MainCard does: another card reported while a pair is
// still being judged would replace the second one.
void SceneController::CardRevealed(MainCard& card) {
    if (!_firstRevealed) {
        _firstRevealed = &card;
    } else {
        _secondRevealed = &card;
        startRoutine(CheckMatch());
    }
}

// A routine rather than a plain call, because a mismatch has to stay visible for a while without
// holding up the frames. Both pointers stay set during that wait.
Routine SceneController::CheckMatch() {
    if (_firstRevealed->id() == _secondRevealed->id()) {
        ++_score;
        // Writing the label is also what tells the cards and the countdown that the last pair is
        // found.
        scoreLabel->text = scoreText(_score);
    } else {
        // Gives the player time to see the second face before both cards turn back.
        co_await Seconds{kMismatchSeconds};
        _firstRevealed->Unreveal();
        _secondRevealed->Unreveal();
    }
    // Cleared last, since the cards are still needed after the wait; the next click then counts as
    // a first card again.
    _firstRevealed = nullptr;
    _secondRevealed = nullptr;
}

void SceneController::Restart() {
    engine().loadScreen(screens::kPuzzle);
}

void SceneController::update() {
    // The score rises by one for each matched pair, so it equals kPairs only when no pair is left.
    if (_score != kPairs) return;
    devam->setActive(true);
    // The banner component is optional; without it the board still ends.
    if (auto* banner = gameObject().getComponent<Reklam>()) banner->BannerKapat();
    // Gone at the end of the frame, so the board ends once.
    engine().destroy(gameObject());
}

}  // namespace zuvo
