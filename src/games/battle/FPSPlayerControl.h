#pragma once
// The player of the battle: shooting (auto-fire while "Fire" is held, reload, the empty
// sound), the jump, the half turn, the taunts of the enemy in their bubble, the time played
// as the score, and the sentences of the end panels that name the wish and the obstacle.
#include <cstdint>
#include <string>
#include <vector>

#include "games/battle/BattleClock.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

template <class T>
class ClassBuilder;

class FPSPlayerControl : public OnBattleClock {
  public:
    static constexpr float kShotInterval = 0.12f;
    static constexpr float kReloadSeconds = 0.5f;
    static constexpr float kFlashSeconds = 0.08f;
    static constexpr int kMagazine = 30;
    static constexpr float kJumpStep = 0.5f;  // per frame
    static constexpr float kJumpHeight = 3;
    static constexpr float kTauntCycle = 15;
    static constexpr float kBubbleFrom = 8;  // the bubble shows for the last 8 s of a cycle

    GameObject* yui = nullptr;
    GameObject* gun = nullptr;
    std::string gunSound, reload, needReload;  // clips
    GameObject* shellParticle = nullptr;
    GameObject* muzzleEffect = nullptr;
    GameObject* impactEffect = nullptr;
    Label* armoText = nullptr;
    bool inJump = false;
    float jumpStart = 0;
    bool inFire = false;
    bool inReload = false;
    Animator* anim = nullptr;
    int armoCount = kMagazine;
    Text3D* glbtext = nullptr;
    Text3D* glbtextEngel = nullptr;
    Label* hayaltext = nullptr;
    Label* engeltext = nullptr;
    Label* gohayal = nullptr;
    Label* winhayal = nullptr;
    Label* dusmanmessage = nullptr;
    AudioSource* audioSource = nullptr;
    float messagetime = 1;
    int messagerandom = 0;
    GameObject* messageback = nullptr;
    float saniye = 0;
    Label* saniyeText = nullptr;
    Label* saniyeTextGo = nullptr;
    Label* saniyeTextGo2 = nullptr;
    float puan = 0;
    Label* puanText = nullptr;
    Label* goPuanText = nullptr;
    GameObject* UICanvas = nullptr;
    // The switches for the touch pad's swipe-in mode (the play screen's, the intro's): each
    // shows the mode, and any of them sets it.
    std::vector<Toggle*> swipeChoices;

    void awake() override;
    void start() override;
    void update() override;

    void MoveStart();
    void MoveStop();
    void TouchPadSwipe(bool on);
    // One shot.
    void GunFire();

    static void describe(ClassBuilder<FPSPlayerControl>& c);

  private:
    // Steps 5 to 11 of a frame: the kit's buttons fire, reload, turn and jump.
    void useTheKit();
    void swipeOn() { TouchPadSwipe(true); }
    void swipeOff() { TouchPadSwipe(false); }
    void play(const std::string& clip);
    void setFlag(const char* flag, bool on);
    void stopFiring();
    Routine fireEvery(std::uint64_t generation);
    Routine reloadAfter();
    Routine hideFlashAfter();
    std::uint64_t fireGeneration_ = 0;
    int language_ = 0;  // the language the battle's sentences are in, read at its start
    Connection swipeHeard_;  // of every switch
};

}  // namespace zuvo
