/*
 * Plays adverts without a network: loads and video steps are timers on the engine's clock, kept in
 * one list. `advanceTo` moves the clock and has the due timers fired, by the service thread or,
 * without threads, by itself. Firing only hands an event to the poster, and the listeners run from
 * there. `mutex_` guards the timers, the clock and the poster, while `covering_` and `showing_`,
 * which tell what is on screen, are set outside it by calls and posted events. `connect` comes
 * before use, and `disconnect` drops what the old clock had scheduled.
 */
#include "platform/services/LocalAdverts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Threads.h"


namespace zuvo {

namespace {
// What a house advert's video pays in the service's terms.
const AdReward kHouseReward{1, "Reward"};

// A duration or share from the settings; a value out of range keeps the default, with an
// error line naming the setting.
double setting(const Settings& settings, const char* key, double fallback, double max) {
    double v = settings.number(key, fallback);
    // Both ends are in range: a share of 1.0 passes, while 1.5 or NaN is logged and replaced.
    if (std::isfinite(v) && v >= 0 && v <= max) return v;
    log().error(std::string(key) + ": out of range, using " +
                formatNumber(static_cast<float>(fallback)));
    return fallback;
}

void checkUnit(const Settings& settings, const char* key) {
    std::string unit = settings.text(key);
    if (!isAdUnit(unit))
        log().error(std::string(key) + ": not an ad unit identifier (publisher/unit): '" + unit +
                    "'; that advert stays empty");
}
}  // namespace

// --- the banner and the interstitial ------------------------------------------------------

class LocalAdverts::Banner : public BannerView {
  public:
    Banner(LocalAdverts& service, std::string unit)
        : service_(&service), alive_(service.alive_), unit_(std::move(unit)) {}

    void load() override {
        // Checked before `service_` is used: that bare pointer is good only while the service's
        // `alive_` is.
        if (gone()) return;
        std::weak_ptr<bool> self = token_;
        service_->loadLater(unit_, [this, self](bool filled, const std::string& message) {
            // Comes before any use of the members, since the banner may have been let go while the
            // load was waiting.
            if (self.expired()) return;
            if (filled)
                loaded_ = true;
            else
                log().line("adverts: banner failed to load: " + message);
        });
    }
    void show() override { shown_ = !gone(); }
    void destroy() override { destroyed_ = true; }

    [[nodiscard]] bool visible() const { return loaded_ && shown_ && !destroyed_; }

  private:
    [[nodiscard]] bool gone() const { return destroyed_ || alive_.expired(); }

    LocalAdverts* service_;
    std::weak_ptr<bool> alive_;
    std::string unit_;
    // Lets a load that ends after the banner was let go find out.
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
    bool loaded_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalAdverts::Interstitial : public InterstitialAd {
  public:
    Interstitial(LocalAdverts& service, std::string unit)
        : service_(&service), alive_(service.alive_), unit_(std::move(unit)) {}

    void load() override {
        // A repeat is ignored, so a loaded advert is not replaced and at most one load is under
        // way.
        if (alive_.expired() || loading_ || loaded_) return;
        loading_ = true;
        std::weak_ptr<bool> self = token_;
        service_->loadLater(unit_, [this, self](bool filled, const std::string& message) {
            if (self.expired()) return;
            loading_ = false;
            loaded_ = filled;
            if (!filled) log().line("adverts: interstitial failed to load: " + message);
        });
    }
    [[nodiscard]] bool isLoaded() const override { return loaded_; }
    void show() override {
        if (alive_.expired() || !loaded_) return;
        // Tested before `loaded_` is cleared, so a refused advert stays ready for a later show.
        if (service_->covering_ != AdvertCover::Kind::None) return;  // one cover at a time
        loaded_ = false;                                             // an advert shows once
        service_->covering_ = AdvertCover::Kind::Interstitial;
        service_->closableAt_ = service_->clock() + service_->times_.interstitialCloseSeconds;
    }

  private:
    LocalAdverts* service_;
    std::weak_ptr<bool> alive_;
    std::string unit_;
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
    bool loading_ = false;
    bool loaded_ = false;
};

// --- the rewarded video -------------------------------------------------------------------

void LocalAdverts::Video::load(const std::string& unit) {
    // One video at a time: a request while one is loading or waiting to be shown keeps it.
    if (loading_ || loaded_) return;
    loading_ = true;
    service_.loadLater(unit, [this](bool filled, const std::string& message) {
        // Cleared before the listeners are told, so that one of them may ask for the next load.
        loading_ = false;
        if (filled) {
            loaded_ = true;
            loaded.notify();
        } else {
            failedToLoad.notify(message);
        }
    });
}

void LocalAdverts::Video::show() {
    if (!loaded_ || service_.covering_ != AdvertCover::Kind::None) return;
    loaded_ = false;  // a video shows once
    // Copied, so that a later change of `offer` does not touch the video on screen.
    shownOffer_ = offer;
    LocalAdverts& s = service_;
    std::uint64_t group;
    {
        std::lock_guard lock(s.mutex_);
        group = ++s.groups_;
    }
    // Each showing has a new number, and `showing_` goes back to 0 when it ends, so a late event
    // of an earlier video does not match.
    s.showing_ = group;
    s.covering_ = AdvertCover::Kind::Video;
    // With 5 seconds and a start at 10, opened and started are due at 10, rewarded and closed at
    // 15. Equal times fire in the order set here, so the reward comes before the close.
    s.videoEndsAt_ = s.clock() + s.times_.videoSeconds;
    s.after(
        0, [this] { opened.notify(); }, group);
    s.after(
        0, [this] { started.notify(); }, group);
    // A video closed early drops these timers; the checks keep an event that was already on
    // its way from paying for it.
    s.after(
        s.times_.videoSeconds,
        [this, &s, group] {
            if (s.showing_ == group) rewarded.notify(kHouseReward);
        },
        group);
    s.after(
        s.times_.videoSeconds,
        [this, &s, group] {
            if (s.showing_ != group) return;
            // The screen is free before `closed` is told, so a listener can show the next advert
            // at once.
            s.covering_ = AdvertCover::Kind::None;
            s.showing_ = 0;
            closed.notify();
        },
        group);
}

// --- the service --------------------------------------------------------------------------

LocalAdverts::LocalAdverts() {
    if constexpr (kHaveThreads) thread_ = std::thread([this] { run(); });
}

LocalAdverts::~LocalAdverts() {
    {
        // `stop_` is set under the mutex so that the thread cannot miss it between its test and
        // its sleep. The join below comes before the members the thread uses are destroyed.
        std::lock_guard lock(mutex_);
        stop_ = true;
        post_ = nullptr;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LocalAdverts::connect(const Settings& settings, EventPoster post) {
    LocalAdvertTimes times;
    times.loadSeconds = setting(settings, "adverts.loadSeconds", 1.0, 3600);
    times.fillRate = setting(settings, "adverts.fillRate", 1.0, 1.0);
    times.videoSeconds = setting(settings, "adverts.videoSeconds", 5.0, 3600);
    times.interstitialCloseSeconds =
        setting(settings, "adverts.interstitialCloseSeconds", 2.0, 3600);
    checkUnit(settings, advertSettings::kBannerUnit);
    checkUnit(settings, advertSettings::kInterstitialUnit);
    checkUnit(settings, advertSettings::kRewardedUnit);
    std::lock_guard lock(mutex_);
    times_ = times;
    post_ = std::move(post);
    // `advanceTo` never moves the clock back, so one left at 300 would hold up a new engine's
    // events until that engine had passed 300 too.
    now_ = 0;  // an engine's clock starts at 0
}

void LocalAdverts::disconnect() {
    {
        std::lock_guard lock(mutex_);
        post_ = nullptr;
        timers_.clear();
    }
    // What was under way ends with the engine: a load that never answers would otherwise
    // keep the next engine's requests waiting for it.
    video_.loading_ = false;
    covering_ = AdvertCover::Kind::None;
    showing_ = 0;
}

// Takes the mutex itself, so it must not be called with the mutex held.
double LocalAdverts::clock() const {
    std::lock_guard lock(mutex_);
    return now_;
}

bool LocalAdverts::dueLocked() const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [this](const Timer& t) { return t.due <= now_; });
}

void LocalAdverts::advanceTo(double seconds) {
    std::unique_lock lock(mutex_);
    now_ = std::max(now_, seconds);
    // A load asked for at 3 with a delay of 1 is due at 4: at 3.9 this returns at once, at 4 it
    // goes on.
    if (!dueLocked()) return;
    if constexpr (!kHaveThreads) {
        // No service thread: the due timers fire here, in the order the thread fires them.
        while (dueLocked()) fireNextLocked();
        return;
    }
    wake_.notify_all();
    // Waits until the thread has posted all that is due, so that the events of a step do not
    // depend on thread timing. `stop_` keeps the wait from hanging at the end.
    caughtUp_.wait(lock, [this] { return stop_ || !dueLocked(); });
}

void LocalAdverts::after(double delay, std::function<void()> event, std::uint64_t group) {
    {
        std::lock_guard lock(mutex_);
        // Fired with the mutex held, which is why `post_` can be read here. A listener may call
        // back into the service and lock again, so the poster must not run the event on the spot.
        timers_.push_back({now_ + delay, ++order_, group, [this, event = std::move(event)] {
                               if (post_) post_(event);
                           }});
    }
    wake_.notify_all();
}

void LocalAdverts::cancel(std::uint64_t group) {
    // Drops only timers not yet fired. An event already posted still arrives, and the tests of
    // `showing_` in `Video::show` catch it.
    std::lock_guard lock(mutex_);
    std::erase_if(timers_, [group](const Timer& t) { return t.group == group; });
}

void LocalAdverts::loadLater(const std::string& unit,
                             std::function<void(bool, const std::string&)> done) {
    bool validUnit = isAdUnit(unit);
    std::lock_guard lock(mutex_);
    timers_.push_back(
        {now_ + times_.loadSeconds, ++order_, 0, [this, validUnit, done = std::move(done)] {
             // Decided here, in the order the loads fall due, so that the draws
             // repeat for a seed.
             std::string message;
             // An invalid unit uses up neither the forced failure nor a draw, and a forced failure
             // uses no draw. With a fill rate of 0.25, a draw of 0.2 fills and one of 0.3 does
             // not.
             if (!validUnit)
                 message = kInvalidUnit;
             else if (std::exchange(failNext_, false))
                 message = kNoFill;
             else if (drawUnitDouble(fills_) >= times_.fillRate)
                 message = kNoFill;
             if (post_) post_([done, message] { done(message.empty(), message); });
         }});
    wake_.notify_all();
}

void LocalAdverts::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The mutex is given up only while waiting here, so timers fire under it, one at a time.
        wake_.wait(lock, [this] { return stop_ || dueLocked(); });
        if (stop_) break;
        fireNextLocked();
        if (!dueLocked()) caughtUp_.notify_all();
    }
    caughtUp_.notify_all();
}

// The caller holds the mutex and has checked that a timer is due, so the list is not empty.
void LocalAdverts::fireNextLocked() {
    // The earliest due timer first; timers due at the same moment in the order they were set.
    auto next =
        std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    Timer timer = std::move(*next);
    timers_.erase(next);
    timer.fire();
}

std::shared_ptr<BannerView> LocalAdverts::createBanner(const std::string& unit) {
    auto banner = std::make_shared<Banner>(*this, unit);
    // The list holds weak pointers: the caller owns the banner, and entries of banners let go are
    // swept at each creation.
    std::erase_if(banners_, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    banners_.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> LocalAdverts::createInterstitial(const std::string& unit) {
    return std::make_shared<Interstitial>(*this, unit);
}

bool LocalAdverts::bannerShown() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const std::weak_ptr<Banner>& b) {
        auto banner = b.lock();
        return banner && banner->visible();
    });
}

AdvertCover LocalAdverts::cover() const {
    AdvertCover c;
    c.kind = covering_;
    double now = clock();
    if (covering_ == AdvertCover::Kind::Interstitial) c.closeShown = now >= closableAt_;
    if (covering_ == AdvertCover::Kind::Video) {
        c.closeShown = true;
        // At 12 a video ending at 15 has 3 left; past 15, while the closing event is still on its
        // way, this stays at 0.
        c.secondsLeft = std::max(0.0, videoEndsAt_ - now);
        c.offer = video_.shownOffer_;
    }
    return c;
}

// An empty text means the advert was closed, otherwise it is the reason why not. Closing an
// interstitial tells no listener; closing a video posts `closed`.
std::string LocalAdverts::close() {
    switch (covering_) {
        case AdvertCover::Kind::None:
            return "no advert covers the screen";
        case AdvertCover::Kind::Interstitial:
            if (clock() < closableAt_) return "the interstitial's close button is not shown yet";
            covering_ = AdvertCover::Kind::None;
            return {};
        case AdvertCover::Kind::Video: {
            // Ended early: the reward and the end never come, and "closed" follows from the
            // service as it would at the end.
            std::uint64_t group = showing_;
            cancel(group);
            covering_ = AdvertCover::Kind::None;
            // From here on a reward that was already posted no longer finds its number and is not
            // paid.
            showing_ = 0;
            after(0, [this] { video_.closed.notify(); });
            return {};
        }
    }
    return {};
}

std::string LocalAdverts::leave() {
    if (covering_ != AdvertCover::Kind::Video) return "no video covers the screen";
    after(0, [this] { video_.leftApplication.notify(); });
    return {};
}

void LocalAdverts::failNextLoad() {
    std::lock_guard lock(mutex_);
    // Used up by the next load with a valid unit to fall due, which need not be the next one asked
    // for.
    failNext_ = true;
}

void LocalAdverts::seed(std::uint64_t seed) {
    // Locked because the draws are made where timers fire, which can be the service thread.
    std::lock_guard lock(mutex_);
    fills_.seed(seed);
}

}  // namespace zuvo
