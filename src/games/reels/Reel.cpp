#include "games/reels/Reel.h"

#include <algorithm>
#include <cmath>

#include "games/reels/Strip.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void Reel::describe(ClassBuilder<Reel>& c) {
    c.field("randomValue", &Reel::randomValue)
        .field("timeInterval", &Reel::timeInterval)
        .field("rowStopped", &Reel::rowStopped)
        .field("stoppedSlot", &Reel::stoppedSlot)
        .op("StartRotating", &Reel::StartRotating);
}

void Reel::awake() {
    rowStopped = true;
    // The screen places the strip; from here on it moves in whole quarters only.
    quarters_ = static_cast<int>(std::lround(gameObject().transform.position.y * 4.0f));
    pulled_->subscribe(this, &Reel::StartRotating);
}

void Reel::onDestroy() {
    pulled_->unsubscribe(this, &Reel::StartRotating);
}

void Reel::StartRotating() {
    stoppedSlot.clear();
    startRoutine(Rotate());
}

void Reel::step() {
    quarters_ = reels::stepDown(quarters_);
    auto& position = gameObject().transform.position;
    position.y = reels::toWorld(quarters_);
    position.z = 0;
}

Routine Reel::Rotate() {
    rowStopped = false;
    timeInterval = reels::kWindUpSeconds;
    // Every wait ends on a frame, so a 0.025 s wait lasts two frames at 60 frames a second. The
    // waits are therefore kept on one timeline from the pull: each ends when the spin's own
    // clock says so, and the frame rounding of one does not add to the next. Otherwise the
    // longest spin would overrun its 9.2 s after the click, refuse the next pull and, on a slow
    // frame rate, outlast the end countdown.
    double due = engine().time();
    auto waitFor = [&](float seconds) {
        due += seconds;
        return Seconds{static_cast<float>(std::max(0.0, due - engine().time()))};
    };
    // The wind-up moves like run steps: 30 steps are ten symbol spacings, so the strip still
    // stands on a symbol when the run begins, and it is seen spinning from the first tick.
    for (int tick = 0; tick < reels::kWindUpTicks; ++tick) {
        step();
        co_await waitFor(reels::kWindUpSeconds);
    }
    randomValue = reels::stopCount(random().rangeInclusive(60, 99));
    for (int i = 0; i < randomValue; ++i) {
        step();
        timeInterval = reels::stepWait(randomValue, i);
        co_await waitFor(timeInterval);
    }
    stoppedSlot = std::string(reels::symbolAt(quarters_));
    rowStopped = true;
}

}  // namespace zuvo
