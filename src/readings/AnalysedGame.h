#pragma once
// The game's half of the finish that every analysed game shares: spending the continue
// on entry, the analyse button, the 10-second loading pause, leaving without a result, and the
// controller's part of the finish step. Each game derives from it and adds only its own play.
// Only the games that end in a reading derive from it: a reading finds its controller by this
// role, wherever it sits on the screen and whatever other components the screen carries.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class AnalysedGame : public Component {
  public:
    // The loading pause lasts this long before the reading shows.
    static constexpr float kLoadingSeconds = 10.0f;

    int devamsayi = 0;      // copy of "devamsayi"
    int tamamint = 0;       // copy of "tmm"
    std::string globalHyl;  // copy of "globalHyl"
    float sure = 0;         // seconds the loading object has shown
    GameObject* AnalizBtn = nullptr;
    GameObject* loadingObj = nullptr;
    Image* loadingBar = nullptr;  // fills over the loading pause: how long is left
    GameObject* metinObj = nullptr;
    GameObject* tamambuton = nullptr;
    GameObject* geributon = nullptr;
    // Panels of the screen under which the game's clock stands still (the connectivity
    // notice): a user who cannot reach the game cannot run out of its time meanwhile.
    std::vector<GameObject*> clockStopsUnder;

    // Hides the analyse button and starts the loading pause.
    void Analizz();
    // Spends one continue; the main menu brings a negative count back to 0.
    void devam_oyunagirdi();
    // The controller half of the finish step: advances the slot ring, stores the wish, sends
    // the game's design event and asks for the main menu. Runs once per visit of the screen.
    void Anasayfagit();
    // Leaves for the main menu without storing anything.
    void Cikis();

    // The design event this game sends when it finishes into `slot`, or nullptr for none.
    [[nodiscard]] virtual const char* finishEvent(int slot) const = 0;

    // Copies the keys, hides the OK button, which only the end of the loading pause shows,
    // then runs the game's own creation work.
    void awake() final;

    static void describe(ClassBuilder<AnalysedGame>& c);

  protected:
    // The game's creation hook.
    virtual void awakeGame() {}

    // The frame's time on the game's own clock: 0 while a panel of `clockStopsUnder` shows or
    // an overlay (an advert, the share sheet) covers the screen.
    [[nodiscard]] float playTime() const;

    // When a frame's time counts towards the pause relative to the check that ends it: added
    // first, the reading shows on the frame the pause reaches its length; added after, one
    // frame later (the quiz keeps that order).
    enum class PauseOrder { AddThenCheck, CheckThenAdd };

    // The part of every controller's per-frame update that belongs to the finish: the copies
    // of the keys, then the loading pause.
    void updateFinish() {
        copyKeys();
        loadingPause(PauseOrder::AddThenCheck);
    }
    // The two halves, for a game whose frame puts other work between them.
    void copyKeys();
    void loadingPause(PauseOrder order);

  private:
    bool finished_ = false;
};

}  // namespace zuvo
