/*
 * Creates and loads the advert in awake, then lets a routine look at it once a frame and log when
 * it is ready. ReklamInterAc works on the object that awake made, so awake has to run first.
 */
#include "outreach/adverts/Reklaminter.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"

namespace zuvo {

void Reklaminter::describe(ClassBuilder<Reklaminter>& c) {
    c.op("ReklamInterAc", &Reklaminter::ReklamInterAc);
}

void Reklaminter::awake() {
    log().line("reklam inter startta");
    reklamObjesi = engine().adverts().createInterstitial(
        engine().settings().text(advertSettings::kInterstitialUnit));
    reklamObjesi->load();
    // Started last, because the routine reads reklamObjesi from its very first check.
    startRoutine(waitUntilLoaded());
}

// Only reports; the interstitial shows when ReklamInterAc is called.
Routine Reklaminter::waitUntilLoaded() {
    while (!reklamObjesi->isLoaded()) co_await NextFrame{};
    log().line("reklam hazır ve bekliyor");
}

void Reklaminter::ReklamInterAc() {
    log().line("reklam inter yayında");
    reklamObjesi->show();
}

}  // namespace zuvo
