/*
 * Answers afresh on each call whether the battle stands still, and gives that answer to the
 * components that keep to its clock.
 */
#include "games/battle/BattleClock.h"

#include <algorithm>

#include "games/battle/GalleryImage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/input/Overlays.h"

namespace zuvo {

void BattleClock::describe(ClassBuilder<BattleClock>& c) {
    c.field("covers", &BattleClock::covers).field("choosers", &BattleClock::choosers);
}

bool BattleClock::stopped() const {
    if (screenCovered(engine().overlays(), covers)) return true;
    return std::any_of(choosers.begin(), choosers.end(),
                       [](const GalleryImage* g) { return g && g->picking(); });
}

bool OnBattleClock::battleStopped() const {
    // The flag, not the pointer, marks the search as done: a screen without a clock is searched
    // once, and its battle never counts as stopped.
    if (!lookedUp_) {
        clock_ = engine().findComponent<BattleClock>();
        lookedUp_ = true;
    }
    return clock_ && clock_->stopped();
}

}  // namespace zuvo
