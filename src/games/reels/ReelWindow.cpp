#include "games/reels/ReelWindow.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void ReelWindow::describe(ClassBuilder<ReelWindow>& c) {
    c.field("reach", &ReelWindow::reach).field("canvasUnit", &ReelWindow::canvasUnit);
}

void ReelWindow::lateUpdate() {
    // The reel's parent stands at the window's centre; its children are the strip's cells.
    float strip = gameObject().transform.position.y;
    for (const auto& cell : gameObject().children()) {
        const float fromCentre = strip + cell->transform.position.y;
        cell->setActive(std::abs(fromCentre) < reach);
        // The canvas's y runs down.
        if (cell->rect) cell->rect->position.y = -fromCentre * canvasUnit;
    }
}

}  // namespace zuvo
