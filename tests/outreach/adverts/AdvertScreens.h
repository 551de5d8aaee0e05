#pragma once
// Screens of the app's own files plus small ones that carry the advert components alone, so
// that a test sees one component's reward without another's.
#include <string>

#include "support/AppFolder.h"
#include "support/AppRun.h"

namespace zuvo::testing {

inline void writeAdvertScreens(const AppFolder& f) {
    auto screen = [&](const std::string& name, const std::string& components) {
        f.write("scenes/" + name + ".json",
                R"({"objects": [{"name": "Canvas", "rect": {"fill": true}, "components": [)" +
                    components +
                    R"(], "children": [{"name": "Horoscope", "rect": {"fill": true}}]}]})");
    };
    screen("video", R"({"type": "RewardedAds"})");
    screen("horoscope", R"({"type": "RewardedAdsBurc", "fields": {"gunluk": "Canvas/Horoscope"}})");
    screen("both", R"({"type": "RewardedAds"},
                          {"type": "RewardedAdsBurc", "fields": {"gunluk": "Canvas/Horoscope"}})");
    screen("inter", R"({"type": "Reklaminter"})");
    screen("banner", R"({"type": "Reklam"})");
    screen("plain", "");
}

inline const AppFolder& advertFolder() {
    static const AppFolder folder;
    static const bool written = (writeAdvertScreens(folder), true);
    (void)written;
    return folder;
}

// A run over those screens; `settings` lays over the defaults (load time, fill rate, units).
class AdvertRun : public AppRun {
  public:
    explicit AdvertRun(const std::string& settings = {})
        : AppRun(advertFolder().path(), settings) {}

    [[nodiscard]] LocalAdverts& adverts() { return services().adverts; }
    [[nodiscard]] AdvertCover::Kind cover() { return adverts().cover().kind; }
    // Opens a screen and waits until its first video has loaded.
    void openLoaded(const std::string& screen, Where where = Where::current()) {
        open(screen, where);
        wait(static_cast<float>(adverts().times().loadSeconds) + 0.05f);
        if (!adverts().rewardedVideo().isLoaded()) fail("open " + screen, "no video loaded", where);
    }
    // Shows the loaded video and lets it play to its end.
    void watchToTheEnd(const std::string& component = "RewardedAds",
                       Where where = Where::current()) {
        call(component + ".Clickonrewardshow", where);
        if (cover() != AdvertCover::Kind::Video) fail("show", "no video covers the screen", where);
        wait(static_cast<float>(adverts().times().videoSeconds) + 0.05f);
    }
};

}  // namespace zuvo::testing
