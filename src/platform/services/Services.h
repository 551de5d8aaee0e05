#pragma once
// The outside world as the components see it: one named field per service. A run wires the
// whole set in one place (LocalServices::services), and the window swaps in only the pieces
// it has for real, so the harness and the window never wire different sets.
namespace zuvo {

class PreferenceStore;
class Analytics;
class AudioOutput;
class UrlOpener;
class Resources;
class Settings;
class Adverts;
class Gallery;
class PushService;
class WebClient;
class Reachability;
class ShareSheet;

// A service the engine cannot do without. It has no default, so a set that leaves one out
// does not compile.
template <class T>
class Wired {
  public:
    // Not explicit, so that a set reads `.store = &store`.
    Wired(T* service) : service_(service) {}
    T& operator*() const { return *service_; }
    T* operator->() const { return service_; }
    [[nodiscard]] T* get() const { return service_; }

  private:
    T* service_;
};

struct Services {
    Wired<PreferenceStore> store;
    Wired<Analytics> analytics;
    Wired<AudioOutput> audio;
    Wired<UrlOpener> urls;
    Wired<const Resources> resources;
    Wired<const Settings> settings;
    Wired<Adverts> adverts;
    Wired<Gallery> gallery;
    Wired<PushService> push;
    Wired<WebClient> web;
    Wired<const Reachability> reachability;
    Wired<ShareSheet> shareSheet;
};

}  // namespace zuvo
