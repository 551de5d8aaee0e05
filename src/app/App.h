#pragma once
// The app's wiring: folders, log file, settings, resources, the persisted store, analytics,
// sound and the browser, and the registry of every component class.
#include <memory>
#include <string>

#include "app/Paths.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/services/Analytics.h"
#include "platform/services/Platform.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreFile.h"
#include "script/Harness.h"

namespace zuvo {

struct AppOptions {
    std::string dataDir;
    std::string settingsFile;
    std::string resourcesDir;
};

class App {
  public:
    explicit App(const AppOptions& options);
    ~App();

    [[nodiscard]] const Paths& paths() const { return paths_; }
    [[nodiscard]] const Settings& settings() const { return settings_; }
    [[nodiscard]] const ComponentRegistry& registry() const { return registry_; }
    [[nodiscard]] PreferenceStore& store() { return store_; }
    [[nodiscard]] RunServices services();

    // The window build hands in its own sound and browser.
    void useAudio(AudioOutput* audio) { audio_ = audio; }
    void useUrls(UrlOpener* urls) { urls_ = urls; }

    // Writes what changed (losing focus, minimising, a signal, the periodic flush).
    void flushStore();
    // Called with the run's clock; flushes every couple of seconds while something changed.
    void tickStore(double seconds);
    // A clean quit: the last flush and the backup copy beside the file.
    void closeStore();

  private:
    Paths paths_;
    Settings settings_;
    Resources resources_;
    ComponentRegistry registry_;
    PreferenceStore store_;
    StoreFile storeFile_{store_};
    LocalAnalytics analytics_;
    SilentAudio silentAudio_;
    RecordingUrlOpener recordingUrls_;
    AudioOutput* audio_ = &silentAudio_;
    UrlOpener* urls_ = &recordingUrls_;
    bool closed_ = false;
};

// Set by SIGINT / SIGTERM; the loops check it once a frame and quit cleanly.
bool stopRequested();
void installStopSignals();

}  // namespace zuvo
