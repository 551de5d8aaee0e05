/*
 * Moves the parent of the clicked object to the end of its siblings; without a parent, nothing
 * happens.
 */
#include "daily/CardToTop.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void CardToTop::describe(ClassBuilder<CardToTop>&) {}

void CardToTop::onPointerClick() {
    if (GameObject* card = gameObject().parent()) card->setAsLastSibling();
}

}  // namespace zuvo
