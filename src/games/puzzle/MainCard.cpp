/*
 * Handles one card: its click, its face and its removal. A click goes to the SceneController,
 * which judges the pair and may call Unreveal later. The end of the board reaches the card through
 * the score label and the clearing marker instead.
 */
#include "games/puzzle/MainCard.h"

#include "games/puzzle/SceneController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void MainCard::describe(ClassBuilder<MainCard>& c) {
    c.field("dvm", &MainCard::dvm)
        .field("scr", &MainCard::scr)
        .field("kartlarisil", &MainCard::kartlarisil)
        .field("controller", &MainCard::controller)
        .field("Card_Back", &MainCard::Card_Back)
        .field("_id", &MainCard::_id)
        .op("Unreveal", &MainCard::Unreveal)
        .op("Devam", &MainCard::Devam);
}

bool MainCard::faceDown() const {
    // The back's own switch is the only record of which side is up.
    return Card_Back->activeSelf();
}

void MainCard::onPointerClick() {
    // Face down first: once the board is solved its controller is gone, and every card is up.
    if (!faceDown() || !controller->canReveal()) return;
    // Turned before the controller hears of it, so a second click on the same card is refused as
    // already face up.
    Card_Back->setActive(false);
    controller->CardRevealed(*this);
}

void MainCard::ChangeSprite(int id, const std::string& image) {
    _id = id;
    if (auto* sprite = gameObject().widgetAs<SpriteRenderer>()) sprite->sprite = image;
}

void MainCard::Unreveal() {
    Card_Back->setActive(true);
}

void MainCard::Devam() {
    dvm->setActive(false);
    // Devam destroys nothing itself: each card sees the marker in its own update and removes
    // itself.
    kartlarisil->setActive(true);
}

void MainCard::update() {
    if (scr->text == SceneController::solvedText()) dvm->setActive(true);
    if (kartlarisil->activeInHierarchy() && !gameObject().destroyRequested())
        engine().destroy(gameObject());
}

}  // namespace zuvo
