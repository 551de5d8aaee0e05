#include "daily/DailySections.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void DailySections::describe(ClassBuilder<DailySections>& c) {
    c.field("container", &DailySections::container)
        .field("panels", &DailySections::panels)
        .field("others", &DailySections::others);
}

void DailySections::update() {
    bool closed = !container->activeSelf();
    for (GameObject* o : others) closed = closed || o->activeSelf();
    if (!closed) return;
    for (GameObject* p : panels) p->setActive(false);
}

}  // namespace zuvo
