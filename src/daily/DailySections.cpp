/*
 * Watches the container and the other sections each frame and, once the container is hidden or
 * another section is active, hides the panels still active and runs their leave operations. A
 * panel and its operation share an index in the two lists.
 */
#include "daily/DailySections.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void DailySections::describe(ClassBuilder<DailySections>& c) {
    c.field("container", &DailySections::container)
        .field("panels", &DailySections::panels)
        .field("leave", &DailySections::leave)
        .field("others", &DailySections::others);
}

void DailySections::awake() {
    if (leave.size() > panels.size())
        log().error("DailySections: " + std::to_string(leave.size()) + " leave operations for " +
                    std::to_string(panels.size()) + " panels; the extra ones are never run");
}

void DailySections::update() {
    bool closed = !container->activeSelf();
    for (GameObject* o : others) closed = closed || o->activeSelf();
    if (!closed) return;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // A hidden panel is skipped, so its leave operation runs once for each closing although
        // the condition may hold for many frames.
        if (!panels[i]->activeSelf()) continue;
        panels[i]->setActive(false);
        // A panel beyond the end of `leave`, or with an empty entry, is hidden without a message
        // being sent.
        if (i < leave.size() && !leave[i].empty() && !gameObject().sendMessage(leave[i]))
            log().error("DailySections: nothing on " + gameObject().name + " runs " + leave[i]);
    }
}

}  // namespace zuvo
