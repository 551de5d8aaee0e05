/*
 * Polls the device's connection on a countdown and raises a panel when there is none. update() can
 * only show the panel, while TekrarDene() asks again and may hide it.
 */
#include "shell/Connectivity.h"

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Reachability.h"

namespace zuvo {

void InternetConnection::describe(ClassBuilder<InternetConnection>& c) {
    c.field("changingText", &InternetConnection::changingText)
        .field("m_ReachabilityText", &InternetConnection::m_ReachabilityText)
        .field("connect", &InternetConnection::connect)
        .field("sure", &InternetConnection::sure)
        .op("TekrarDene", &InternetConnection::TekrarDene);
}

void InternetConnection::awake() {
    // The first check comes a full interval after waking, not on the first frame.
    sure = kCheckSeconds;
}

void InternetConnection::update() {
    sure -= deltaTime();
    // With frames of 0.5 seconds, 3 reaches 0 on the sixth, which runs the check. Any overshoot is
    // dropped when the count restarts.
    if (sure > 0) return;
    Reach reach = engine().reachability().current();
    m_ReachabilityText = reachName(reach);
    log().line("Internet : " + m_ReachabilityText);
    if (reach == Reach::None) {
        connect->setActive(true);
        changingText->text = GameMultiLang::GetTraduction(kLost);
    }
    sure = kCheckSeconds;
}

void InternetConnection::TekrarDene() {
    switch (engine().reachability().current()) {
        // Returns instead of breaking, which skips the hiding below and keeps the panel up.
        case Reach::None:
            changingText->text = GameMultiLang::GetTraduction(kStillLost);
            return;
        case Reach::Carrier:
            changingText->text = GameMultiLang::GetTraduction(kCarrier);
            break;
        case Reach::LocalNetwork:
            changingText->text = GameMultiLang::GetTraduction(kLocal);
            break;
    }
    connect->setActive(false);
}

}  // namespace zuvo
