#include "shell/SplashFade.h"

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void SplashFade::describe(ClassBuilder<SplashFade>& c) {
    c.field("splashImage", &SplashFade::splashImage)
        .field("loadLevel", &SplashFade::loadLevel)
        .field("ilkgiris", &SplashFade::ilkgiris)
        .op("FadeIn", &SplashFade::FadeIn)
        .op("FadeOut", &SplashFade::FadeOut);
}

void SplashFade::start() {
    startRoutine(run());
}

Routine SplashFade::run() {
    splashImage->crossFadeAlpha(0, 0);
    FadeIn();
    co_await Seconds{kFadeSeconds};
    FadeOut();
    co_await Seconds{kFadeSeconds};
    engine().loadScreen(loadLevel);
}

// The target does not depend on it: sending a returning user to the intro would ask for the
// name again and set the continues back to 1.
void SplashFade::update() {
    ilkgiris = prefs().get(pref::ilkk);
}

void SplashFade::FadeIn() {
    splashImage->crossFadeAlpha(1, kFadeSeconds);
}

void SplashFade::FadeOut() {
    splashImage->crossFadeAlpha(0, kFadeSeconds);
}

}  // namespace zuvo
