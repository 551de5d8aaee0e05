#pragma once
// The advertising service this build ships: house adverts of the app itself. It behaves as a
// remote service does where the app can tell: loads take time and may find no fill, a video
// shows once, and every event comes from the service's own thread through the engine's posted
// events. Its delays run on the app's clock (advanceTo), so a scripted run in simulated time
// sees what a user sees in real time, the same way on every run.
//
// What it shows (a banner strip, a full-screen interstitial or video) is a model that the
// window draws and that scripts and the window's input act on, on the frame loop's thread.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/Adverts.h"

namespace zuvo {

// How the local service behaves; settings of the build, read when the engine connects.
struct LocalAdvertTimes {
    double loadSeconds = 1.0;
    double fillRate = 1.0;  // the share of loads that find an advert: 0 fails them all
    double videoSeconds = 5.0;
    double interstitialCloseSeconds = 2.0;
};

// What covers the screen.
struct AdvertCover {
    enum class Kind { None, Interstitial, Video };
    Kind kind = Kind::None;
    bool closeShown = false;  // the interstitial's close button appears after a delay
    double secondsLeft = 0;   // the video's countdown
    std::vector<std::string> offer;  // what the video gives, as its show was asked for
    bool operator==(const AdvertCover&) const = default;
};

class LocalAdverts : public Adverts {
  public:
    // What the service's message says when a load finds nothing to show.
    static constexpr const char* kNoFill = "No fill";
    static constexpr const char* kInvalidUnit = "Invalid ad unit";

    LocalAdverts();
    ~LocalAdverts() override;
    LocalAdverts(const LocalAdverts&) = delete;
    LocalAdverts& operator=(const LocalAdverts&) = delete;

    void connect(const Settings& settings, EventPoster post) override;
    void disconnect() override;
    void advanceTo(double seconds) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unit) override;
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& unit) override;
    RewardedVideo& rewardedVideo() override { return video_; }

    // --- what it shows, and what a user does with it (frame loop's thread) ---------------
    [[nodiscard]] bool bannerShown() const;
    [[nodiscard]] AdvertCover cover() const;
    // The close control of the interstitial (once its button shows) or of the video (ends it
    // with no reward). Returns an error text, empty when something closed.
    std::string close();
    // The user follows the video's advert out of the app.
    std::string leave();
    // The next load, of any kind, finds no fill.
    void failNextLoad();
    // The fill draws of a run with a fill rate between 0 and 1 repeat for a seed.
    void seed(std::uint64_t seed);
    [[nodiscard]] const LocalAdvertTimes& times() const { return times_; }

  private:
    class Banner;
    class Interstitial;
    class Video : public RewardedVideo {
      public:
        explicit Video(LocalAdverts& service) : service_(service) {}
        void load(const std::string& unit) override;
        [[nodiscard]] bool isLoaded() const override { return loaded_; }
        void show() override;

      private:
        friend class LocalAdverts;
        LocalAdverts& service_;
        bool loading_ = false;
        bool loaded_ = false;
        std::vector<std::string> shownOffer_;
    };

    // Something the service thread does when the clock reaches `due`; it runs there, with
    // the service's lock held, and hands the event on through post_.
    struct Timer {
        double due;
        std::uint64_t order;
        std::uint64_t group;  // a cancelled showing drops its timers by group
        std::function<void()> fire;
    };

    // Runs `event` on the frame loop's thread once the clock reaches now + delay.
    void after(double delay, std::function<void()> event, std::uint64_t group = 0);
    void cancel(std::uint64_t group);
    // Decides a load on the service thread when its time comes, and hands the outcome to the
    // frame loop: `done(true, "")` or `done(false, message)`.
    void loadLater(const std::string& unit, std::function<void(bool, const std::string&)> done);
    void run();
    // Fires the earliest due timer, with the lock held.
    void fireNextLocked();
    [[nodiscard]] bool dueLocked() const;
    // The app's clock as last given.
    [[nodiscard]] double clock() const;

    LocalAdvertTimes times_;
    Video video_{*this};
    // A banner or interstitial may outlive the service (the process-wide banner): it checks
    // this before reaching back.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::weak_ptr<Banner>> banners_;

    // The frame loop's side: what covers the screen.
    AdvertCover::Kind covering_ = AdvertCover::Kind::None;
    double closableAt_ = 0;
    double videoEndsAt_ = 0;
    std::uint64_t showing_ = 0;  // the group of the video on screen

    // Shared with the service thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable caughtUp_;
    std::vector<Timer> timers_;
    EventPoster post_;
    double now_ = 0;
    std::uint64_t order_ = 0;
    std::uint64_t groups_ = 0;
    bool failNext_ = false;
    bool stop_ = false;
    std::mt19937_64 fills_{1};
    std::thread thread_;
};

}  // namespace zuvo
