#include "games/slots/Row.h"

#include <cmath>

#include "games/slots/GameControl.h"
#include "games/slots/SlotRules.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

void Row::describe(ClassBuilder<Row>& c) {
    c.field("randomValue", &Row::randomValue)
        .field("timeInterval", &Row::timeInterval)
        .field("rowStopped", &Row::rowStopped)
        .field("stoppedSlot", &Row::stoppedSlot)
        .op("StartRotating", &Row::StartRotating);
}

void Row::awake() {
    rowStopped = true;
    // The screen places the strip; from here on it moves in whole quarters only.
    quarters_ = static_cast<int>(std::lround(gameObject().transform.position.y * 4.0f));
    GameControl::HandlePulled.subscribe(this, &Row::StartRotating);
}

void Row::onDestroy() {
    GameControl::HandlePulled.unsubscribe(this, &Row::StartRotating);
}

void Row::StartRotating() {
    stoppedSlot.clear();
    startRoutine(Rotate());
}

void Row::step() {
    quarters_ = slotrules::stepDown(quarters_);
    auto& position = gameObject().transform.position;
    position.y = slotrules::toWorld(quarters_);
    position.z = 0;
}

Routine Row::Rotate() {
    rowStopped = false;
    timeInterval = slotrules::kWindUpSeconds;
    // The wind-up moves like run steps: 30 steps are ten symbol spacings, so the strip still
    // stands on a symbol when the run begins, and it is seen spinning from the first tick.
    for (int tick = 0; tick < slotrules::kWindUpTicks; ++tick) {
        step();
        co_await Seconds{slotrules::kWindUpSeconds};
    }
    randomValue = slotrules::stopCount(random().rangeInclusive(60, 99));
    for (int i = 0; i < randomValue; ++i) {
        step();
        timeInterval = slotrules::stepWait(randomValue, i);
        co_await Seconds{timeInterval};
    }
    stoppedSlot = std::string(slotrules::symbolAt(quarters_));
    rowStopped = true;
}

}  // namespace zuvo
