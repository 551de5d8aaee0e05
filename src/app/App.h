#pragma once
// The app's wiring: folders, log file, settings, the services (the local set over the data
// folder, with the store persisted), and the registry of every component class.
#include <memory>
#include <string>

#include "app/Paths.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/AnalyticsCollector.h"
#include "platform/services/LocalServices.h"
#include "platform/services/Services.h"
#include "platform/store/StoreFile.h"
#include "timeserver/TimeServer.h"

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
    [[nodiscard]] const Settings& settings() const { return local_.settings; }
    [[nodiscard]] const ComponentRegistry& registry() const { return registry_; }
    [[nodiscard]] PreferenceStore& store() { return local_.store; }
    // The local set over the data folder: what scripted runs read back.
    [[nodiscard]] LocalServices& local() { return local_; }
    // What the engine is given: the local set, in which the window swaps the pieces it has
    // for real (`services().audio = &sound`).
    [[nodiscard]] Services& services() { return services_; }

    // Writes what changed (losing focus, minimising, a signal, the periodic flush).
    void flushStore();
    // Called with the run's clock; flushes every couple of seconds while something changed.
    // True when it wrote.
    bool tickStore(double seconds);
    // Called with the run's clock: the analytics collector, when the settings name one, sends
    // what is due.
    void tickAnalytics(double seconds);
    // A clean quit: the last flush and the backup copy beside the file.
    void closeStore();
    // Why changes are not reaching the disk, or empty while they do.
    [[nodiscard]] const std::string& saveProblem() const { return storeFile_.saveProblem(); }

  private:
    void startCollector();

    Paths paths_;  // first: the folders and the log exist before anything can report
    LocalServices local_;
    Services services_ = local_.services();
    // Ends before the services, whose web client its batch in flight goes through.
    std::unique_ptr<AnalyticsCollector> collector_;
    StoreFile storeFile_{local_.store};
    // The loopback time service of the default settings, started by the first request that
    // names it; stopped after the engine is gone.
    BuiltInTimeServer timeServer_{local_.settings};
    ComponentRegistry registry_;
    bool closed_ = false;
};

// Set by SIGINT / SIGTERM / SIGHUP; the loops check it once a frame and quit cleanly.
bool stopRequested();
void installStopSignals();

}  // namespace zuvo
