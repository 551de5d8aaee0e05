#pragma once
// The advertising service as components see it: banner views at the bottom of the screen,
// full-screen interstitials, and the one rewarded-video object of the process with its seven
// events. Every handler runs on the frame loop's thread, in the order the events arrived; an
// implementation whose events come from a thread of its own hands them to the engine's posted
// events (Engine::post).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Listeners.h"

namespace zuvo {

class Settings;

// The settings of the service: the three ad units and how the local service behaves.
namespace advertSettings {
inline constexpr const char* kBannerUnit = "adverts.bannerUnit";
inline constexpr const char* kInterstitialUnit = "adverts.interstitialUnit";
inline constexpr const char* kRewardedUnit = "adverts.rewardedUnit";
}  // namespace advertSettings

// An ad unit identifier: a publisher identifier and a unit identifier joined by one slash,
// each made of letters, digits, '-', '_' and '.'.
[[nodiscard]] bool isAdUnit(std::string_view text);

// A banner strip anchored at the bottom of the screen, in the service's standard size.
class BannerView {
  public:
    virtual ~BannerView() = default;
    // Loads with a default ad request; a failure is the service's to handle.
    virtual void load() = 0;
    virtual void show() = 0;
    // Takes the banner off the screen for good; later calls do nothing.
    virtual void destroy() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    // Loads with a default ad request; a failure is the service's to handle.
    virtual void load() = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    // Covers the screen until the user closes it; shows nothing while not loaded.
    virtual void show() = 0;
};

// What a finished video pays, in the service's terms (the app grants its own reward).
struct AdReward {
    double amount = 0;
    std::string type;
};

// The process's one rewarded-video object: it holds at most one loaded video, and a video
// shows once.
class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    // Loads a video for the unit with a default ad request; answered by loaded or failedToLoad.
    virtual void load(const std::string& unit) = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    // Plays the loaded video: opened, started, then rewarded and closed at its end (closed
    // alone when the user ends it early). Does nothing while no video is loaded.
    virtual void show() = 0;

    // What a video watched to the end gives the user, as keys of the app's language tables:
    // set by the app before each show, and said with the video from its first frame.
    std::vector<std::string> offer;

    // Its events. A component listens with connect and keeps the Connection as a member, so
    // that its listeners go with it.
    Listeners<> loaded;
    Listeners<const std::string&> failedToLoad;  // the service's message
    Listeners<> opened;
    Listeners<> started;
    Listeners<const AdReward&> rewarded;
    Listeners<> closed;
    Listeners<> leftApplication;
};

// Where a service hands an event to be handled on the frame loop's thread.
using EventPoster = std::function<void(std::function<void()>)>;

class Adverts {
  public:
    virtual ~Adverts() = default;
    // The engine connects at its creation, with its settings (read then, once) and its posted
    // events, and disconnects at its end; nothing is posted after that.
    virtual void connect(const Settings& settings, EventPoster post) = 0;
    virtual void disconnect() = 0;
    // The app's clock, given once a frame before the posted events are handled: whatever
    // fell due by then has been posted when this returns, so a run in simulated time sees
    // the same sequence as a user in real time.
    virtual void advanceTo(double seconds) = 0;

    virtual std::shared_ptr<BannerView> createBanner(const std::string& unit) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unit) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;
};

}  // namespace zuvo
