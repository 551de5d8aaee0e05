/*
 * Runs the player's side of the battle: start fills the texts that name the wish and the obstacle,
 * and update then counts the score, cycles the taunts and turns the controls into shots, reloads,
 * half turns and jumps. Delayed work runs in routines that share state with update:
 * fireGeneration_ tells a burst's routine when to end, and inReload holds back new bursts until
 * the magazine is full. While the battle stands still the controls for fighting are not read, but
 * the back key still leaves the screen.
 */
#include "games/battle/FPSPlayerControl.h"

#include <cmath>
#include <memory>

#include "games/battle/BattleTexts.h"
#include "names/Screens.h"
#include "names/StoreKeys.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/store/PreferenceStore.h"
#include "platform/world/Space.h"
#include "shell/Control.h"

namespace zuvo {

namespace {

const std::string kLookPad = "FreeLookTouchPad";

// The whole seconds a timer shows: rounded to the nearest, halves to the even neighbour.
std::string wholeSeconds(float seconds) {
    // Under the default rounding mode 2.5 shows as 2 and 3.5 as 4.
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

}  // namespace

void FPSPlayerControl::describe(ClassBuilder<FPSPlayerControl>& c) {
    c.field("yui", &FPSPlayerControl::yui)
        .field("gun", &FPSPlayerControl::gun)
        .field("gunSound", &FPSPlayerControl::gunSound)
        .field("reload", &FPSPlayerControl::reload)
        .field("needReload", &FPSPlayerControl::needReload)
        .field("shellParticle", &FPSPlayerControl::shellParticle)
        .field("muzzleEffect", &FPSPlayerControl::muzzleEffect)
        .field("impactEffect", &FPSPlayerControl::impactEffect)
        .field("armoText", &FPSPlayerControl::armoText)
        .field("inJump", &FPSPlayerControl::inJump)
        .field("jumpStart", &FPSPlayerControl::jumpStart)
        .field("inFire", &FPSPlayerControl::inFire)
        .field("inReload", &FPSPlayerControl::inReload)
        .optionalField("anim", &FPSPlayerControl::anim)
        .field("armoCount", &FPSPlayerControl::armoCount)
        .field("glbtext", &FPSPlayerControl::glbtext)
        .field("glbtextEngel", &FPSPlayerControl::glbtextEngel)
        .field("hayaltext", &FPSPlayerControl::hayaltext)
        .field("engeltext", &FPSPlayerControl::engeltext)
        .field("gohayal", &FPSPlayerControl::gohayal)
        .field("winhayal", &FPSPlayerControl::winhayal)
        .field("dusmanmessage", &FPSPlayerControl::dusmanmessage)
        .optionalField("audioSource", &FPSPlayerControl::audioSource)
        .field("messagetime", &FPSPlayerControl::messagetime)
        .field("messagerandom", &FPSPlayerControl::messagerandom)
        .field("messageback", &FPSPlayerControl::messageback)
        .field("saniye", &FPSPlayerControl::saniye)
        .field("saniyeText", &FPSPlayerControl::saniyeText)
        .field("saniyeTextGo", &FPSPlayerControl::saniyeTextGo)
        .field("saniyeTextGo2", &FPSPlayerControl::saniyeTextGo2)
        .field("puan", &FPSPlayerControl::puan)
        .field("puanText", &FPSPlayerControl::puanText)
        .field("goPuanText", &FPSPlayerControl::goPuanText)
        .field("UICanvas", &FPSPlayerControl::UICanvas)
        .field("swipeChoices", &FPSPlayerControl::swipeChoices)
        .op("MoveStart", &FPSPlayerControl::MoveStart)
        .op("MoveStop", &FPSPlayerControl::MoveStop)
        .op("TouchPadSwipe(true)", &FPSPlayerControl::swipeOn)
        .op("TouchPadSwipe(false)", &FPSPlayerControl::swipeOff)
        .op("GunFire", &FPSPlayerControl::GunFire);
}

void FPSPlayerControl::awake() {
    // The animator sits on the player or on one of its children (the gun's arms).
    if (anim) return;
    forEachObject(gameObject(), [&](GameObject& o) {
        if (!anim && o.animator) anim = &*o.animator;
    });
    // A source that is already set is kept; with none at all, play does nothing.
    if (!audioSource && gameObject().audio) audioSource = &*gameObject().audio;
}

void FPSPlayerControl::start() {
    const std::string& wish = control::globalHyl;
    const std::string& obstacle = control::globalEng;
    saniye = 0;
    messagetime = 1;
    language_ = prefs().get(pref::languageIndex);
    hayaltext->text = battle::picturePrompt(language_, wish);
    engeltext->text = battle::picturePrompt(language_, obstacle);
    gohayal->text = battle::lostSentence(language_, wish, obstacle);
    winhayal->text = battle::wonSentence(language_, wish, obstacle);
    glbtext->text = wish;
    glbtextEngel->text = obstacle;
    // The mode is the kit's, kept for the run: the switches show it as this battle starts.
    auto heard = std::make_shared<std::vector<Connection>>();
    // Each switch takes the current mode before its listener is connected, and without notifying,
    // so showing the mode does not count as a change of it.
    for (Toggle* choice : swipeChoices) {
        choice->setWithoutNotify(engine().controls().swipeIn(kLookPad));
        heard->push_back(choice->listeners.connect([this](bool on) { TouchPadSwipe(on); }));
    }
    // The lambda shares ownership of the list, which therefore outlives start. Clearing it drops
    // the connections of all switches together; their listeners capture this, so they must not
    // outlive the player.
    swipeHeard_ = Connection([heard] { heard->clear(); });
}

// The score grows only while UICanvas is active. A standing clock yields a time of 0, so the score
// and the taunt cycle both freeze where they are and go on from there.
void FPSPlayerControl::update() {
    // 1-2: the time played is the score.
    if (UICanvas->activeInHierarchy()) saniye += battleTime();
    std::string shown = wholeSeconds(saniye);
    saniyeText->text = saniyeTextGo->text = saniyeTextGo2->text = shown;
    puan = saniye;
    puanText->text = goPuanText->text = wholeSeconds(puan);

    // 3: the taunt cycle.
    messagetime -= battleTime();
    // The cycle starts at 1, which is below 8, so the bubble shows at once and the first taunt is
    // drawn a second later. That draw sets 15: from the next frame the bubble is hidden for 7 s,
    // then shows for 8.
    messageback->setActive(messagetime <= kBubbleFrom);
    if (messagetime <= 0) {
        messagerandom = random().rangeInclusive(1, 3);
        messagetime = kTauntCycle;
    }
    // 0 means that no taunt has been drawn yet, and the label keeps the text it has.
    if (messagerandom != 0) dusmanmessage->text = battle::taunt(language_, messagerandom, control::globalHyl);

    // 4
    if (yui->activeInHierarchy()) gun->setActive(false);

    // The kit rests while the battle stands still; a burst of fire ends.
    if (!battleStopped()) {
        useTheKit();
    } else if (inFire) {
        // This runs once per halt, as it clears inFire. Raising the generation makes the waiting
        // routine end rather than fire when the battle goes on.
        stopFiring();
        ++fireGeneration_;
    }

    // 12-13
    armoText->text = std::to_string(armoCount);
    if (engine().backPressed()) engine().loadScreen(screens::kStartPosition);
}

void FPSPlayerControl::useTheKit() {
    const TouchControls& controls = engine().controls();
    // 5-7: firing.
    if (controls.held("Fire") && !inFire && armoCount >= 1 && !inReload) {
        // inFire keeps a held button from starting another burst in each frame. The first shot is
        // fired right here; the routine adds the later ones under a new generation number.
        inFire = true;
        setFlag("Shoot", true);
        GunFire();
        startRoutine(fireEvery(++fireGeneration_));
    }
    // Tied to the press and not to the holding, so the empty sound plays once per press.
    if (controls.pressedThisFrame("Fire") && armoCount <= 0 && !inReload) play(needReload);
    if (controls.releasedThisFrame("Fire")) {
        stopFiring();
        ++fireGeneration_;  // the scheduled shots end
    }

    // 8: reload.
    if (controls.pressedThisFrame("Reload")) {
        // The magazine is filled only when reloadAfter ends; until then inReload keeps a new burst
        // from starting and the empty sound from playing.
        inReload = true;
        play(reload);
        setFlag("Reload", true);
        startRoutine(reloadAfter());
    }

    // 9-11: the half turn and the jump.
    Transform& body = gameObject().transform;
    if (controls.pressedThisFrame("Back")) body.rotate({0, 180, 0});
    if (controls.pressedThisFrame("Jump")) {
        inJump = true;
        jumpStart = body.position.y;
    }
    // Rises by 0.5 a frame: from a start of 0 the test passes at 0, 0.5 and so on up to 2.5, and
    // at 3 the jump ends, after six steps if nothing else moves the body. A body with a controller
    // is moved through the physics, one without it directly.
    if (inJump && body.position.y < jumpStart + kJumpHeight) {
        if (gameObject().controller)
            engine().physics().move(gameObject(), {0, kJumpStep, 0});
        else
            body.position.y += kJumpStep;
    } else {
        inJump = false;
    }
}

void FPSPlayerControl::GunFire() {
    // A burst that runs dry ends its animation and flash here. As inFire is then false, a button
    // still held starts a new burst once the reload is done.
    if (armoCount <= 0) {
        stopFiring();
        return;
    }
    Transform& flash = muzzleEffect->transform;
    // A random turn and size make each flash look different.
    flash.rotate({0, 0, random().range(0, 360)});
    flash.scale = {random().range(0.1f, 0.2f), random().range(0.1f, 0.2f), 1};
    muzzleEffect->setActive(true);
    startRoutine(hideFlashAfter());
    play(gunSound);
    if (shellParticle && shellParticle->particles) shellParticle->particles->emit(1);

    // Aims at the middle of the canvas, off by -10 to 9 units on each axis, so shots scatter a
    // little.
    Vec2 aim{
        static_cast<float>(static_cast<int>(kCanvasWidth) / 2 + random().rangeInclusive(-10, 9)),
        static_cast<float>(static_cast<int>(kCanvasHeight) / 2 + random().rangeInclusive(-10, 9))};
    auto hits = engine().physics().rayCastAll(cameraRay(engine().camera(), aim));
    // Only the first hit gets an impact effect. It is moved 0.2 out along the surface normal, so
    // on a floor at height 0 it appears at 0.2, and it is made active only after it has been
    // placed.
    if (!hits.empty()) {
        const RayHit& first = hits.front();
        GameObject* impact = engine().instantiate(*impactEffect);
        impact->transform.position = {first.point.x + first.normal.x * 0.2f,
                                      first.point.y + first.normal.y * 0.2f,
                                      first.point.z + first.normal.z * 0.2f};
        impact->transform.rotation = {};
        impact->setActive(true);
    }
    armoCount = std::max(armoCount - 1, 0);
}

void FPSPlayerControl::MoveStart() {
    setFlag("Move", true);
}

void FPSPlayerControl::MoveStop() {
    setFlag("Move", false);
}

void FPSPlayerControl::TouchPadSwipe(bool on) {
    engine().controls().setSwipeIn(kLookPad, on);
    // Sets the switches without notifying, as their listeners call this method and would otherwise
    // enter it again.
    for (Toggle* choice : swipeChoices) choice->setWithoutNotify(on);
}

// Leaves fireGeneration_ alone: a caller that must also end the scheduled shots raises it itself.
void FPSPlayerControl::stopFiring() {
    setFlag("Shoot", false);
    muzzleEffect->setActive(false);
    inFire = false;
}

// All clips share one source, so each call replaces the clip set by the one before.
void FPSPlayerControl::play(const std::string& clip) {
    if (!audioSource || clip.empty()) return;
    audioSource->clip = clip;
    audioSource->volume = 1;
    engine().playAudio(*audioSource);
}

void FPSPlayerControl::setFlag(const char* flag, bool on) {
    if (anim) anim->setBool(flag, on);
}

// Fires until its generation is no longer the current one. The number is the routine's own copy:
// burst 5 ends once the counter reads 6, whether through a release, a halt or a newer burst.
Routine FPSPlayerControl::fireEvery(std::uint64_t generation) {
    // Shots keep to the schedule of the first one, whatever the frame times.
    double next = engine().time() + kShotInterval;
    for (;;) {
        // The small margin lets a frame that lands a rounding error short of the due time still
        // count.
        co_await WaitUntil{[this, &next] { return engine().time() + 1e-6 >= next; }};
        // Tested after the wait, because the burst may have ended while the routine was suspended.
        if (generation != fireGeneration_) co_return;
        GunFire();
        // Counts from the planned time, not from the current one: with a first shot at 10.00 the
        // next are due at 10.12 and 10.24, even if a frame comes late at 10.13.
        next += kShotInterval;
    }
}

Routine FPSPlayerControl::reloadAfter() {
    co_await Seconds{kReloadSeconds};
    // Sets the count rather than adding to it: with 12 shots left the magazine still ends at 30.
    armoCount = kMagazine;
    inReload = false;
    setFlag("Reload", false);
}

Routine FPSPlayerControl::hideFlashAfter() {
    // The flash lasts 0.08 s, less than the 0.12 s between shots, so in a steady burst it goes
    // dark before the next one.
    co_await Seconds{kFlashSeconds};
    muzzleEffect->setActive(false);
}

}  // namespace zuvo
