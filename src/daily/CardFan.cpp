/*
 * Places the active children that have a rect on every late update, working from the last child
 * backwards, so a change of order or visibility is picked up without being told.
 */
#include "daily/CardFan.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void CardFan::describe(ClassBuilder<CardFan>& c) {
    c.field("degrees", &CardFan::degrees)
        .field("shift", &CardFan::shift)
        .field("steps", &CardFan::steps);
}

void CardFan::lateUpdate() {
    std::vector<GameObject*> shown;
    for (const auto& card : gameObject().children())
        if (card->activeSelf() && card->rect) shown.push_back(card.get());
    // From the top card back: 0, then left 1, right 1, left 2, right 2, ...
    for (std::size_t back = 0; back < shown.size(); ++back) {
        GameObject* card = shown[shown.size() - 1 - back];
        // With 3 steps and a shift of 26, the cards at back 1, 2 and 3 lie at -26, 26 and -52;
        // back 7 would be step 4 but is held at 3, the same place as back 5.
        const int step = std::min(static_cast<int>((back + 1) / 2), steps);
        const float side = back % 2 == 1 ? -1.0f : 1.0f;
        card->rect->position.x = side * shift * static_cast<float>(step);
        card->transform.rotation.z = side * degrees * static_cast<float>(step);
    }
}

}  // namespace zuvo
