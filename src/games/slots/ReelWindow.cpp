#include "games/slots/ReelWindow.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void ReelWindow::describe(ClassBuilder<ReelWindow>& c) {
    c.field("reach", &ReelWindow::reach);
}

void ReelWindow::lateUpdate() {
    // The reel's parent stands at the window's centre; its children are the strip's cells.
    float strip = gameObject().transform.position.y;
    for (const auto& cell : gameObject().children())
        cell->setActive(std::abs(strip + cell->transform.position.y) < reach);
}

}  // namespace zuvo
