#pragma once
// The start screen's splash: it fades in over 1 second of game time, out over the next, and
// then loads the configured screen.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class SplashFade : public Component {
  public:
    static constexpr float kFadeSeconds = 1.0f;

    Image* splashImage = nullptr;
    // The main menu: a user who has not finished the intro is sent on from there by its entry
    // guard, and a returning user stays on it.
    std::string loadLevel;
    int ilkgiris = 0;  // copy of "ilkk"

    void start() override;
    void update() override;
    void FadeIn();
    void FadeOut();

    static void describe(ClassBuilder<SplashFade>& c);

  private:
    Routine run();
};

}  // namespace zuvo
