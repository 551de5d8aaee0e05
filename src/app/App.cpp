/*
 * Puts the running app together and takes it apart again. Construction goes from the folders and
 * the log to the user's settings, then sets up the services from those settings, and ends with
 * opening the preference store. From then on the run's loop passes its clock to the tick methods,
 * which hand it to the store file and the collector. Stop signals only raise a flag that the loops
 * poll, so closing happens in ordinary code.
 */
#include "app/App.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/Components.h"
#include "platform/core/Log.h"

namespace zuvo {

namespace {
std::atomic<bool> stopFlag{false};
void onStopSignal(int) {
    stopFlag = true;
}

// At most `limit` bytes and one more, so that a file far larger than any settings file, or one
// without an end (/dev/zero), costs no more than that to refuse.
std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // With a limit of 10, a 25-byte file comes back as 11 bytes, which tells it from one that just
    // fits; a 4-byte file is cut back to 4 by the resize.
    std::string text(limit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The folders and the log file, so that everything after can report.
Paths startLog(const AppOptions& options) {
    Paths paths = Paths::resolve(options.dataDir);
    if (std::string why = paths.create(); !why.empty()) log().error(why);
    log().openFile(paths.state + "/zuvo.log");
    if (!options.resourcesDir.empty() && !std::filesystem::is_directory(options.resourcesDir))
        log().error("resources folder not found: " + options.resourcesDir +
                    " (using the built-in data)");
    return paths;
}
}  // namespace

bool stopRequested() {
    return stopFlag;
}

void installStopSignals() {
    // A closed terminal or an ended session (SIGHUP) is a quit like any other.
    for (int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, onStopSignal);
}

App::App(const AppOptions& options)
    : paths_(startLog(options)), local_(options.resourcesDir, paths_.data + "/analytics.jsonl") {
    std::string userSettings =
        options.settingsFile.empty() ? paths_.config + "/settings.json" : options.settingsFile;
    std::error_code ec;
    // On Linux a folder can be opened as a stream and reads as empty text, so it is turned away
    // first. A missing file is reported only when the options named it.
    if (std::filesystem::is_directory(userSettings, ec))
        log().error("settings file ignored (a folder, not a file): " + userSettings);
    else if (auto text = readFile(userSettings, Settings::kMaxFileBytes))
        local_.settings.overlay(*text, userSettings);
    else if (!options.settingsFile.empty())
        log().error("settings file cannot be read: " + userSettings);
    local_.gallery.folder = paths_.data + "/pictures";
    local_.push.setTokenFile(paths_.data + "/push_token");
    local_.analytics.setMaxBytes(
        local_.settings.number("analytics.maxBytes", LocalAnalytics::kDefaultMaxBytes));
    local_.web.resolveAddressesWith(
        [this](const std::string& url) { return timeServer_.resolve(url); });
    startCollector();
    registerComponents(registry_);
    storeFile_.open(paths_.storeFile());
}

App::~App() {
    closeStore();
    // The sink is a plain pointer to the collector, and local_ outlives collector_, so it is
    // detached before the members are destroyed.
    local_.analytics.setSink(nullptr);
}

void App::startCollector() {
    auto options = collectorOptions(local_.settings);
    if (!options) return;
    collector_ = std::make_unique<AnalyticsCollector>(
        *options, paths_.data + "/analytics-queue",
        [this](const std::string& url, const std::string& json) {
            return local_.web.post(url, json, "application/json");
        });
    local_.analytics.setSink(collector_.get());
}

void App::tickAnalytics(double seconds) {
    if (collector_) collector_->tick(seconds);
}

void App::flushStore() {
    storeFile_.flush();
}

bool App::tickStore(double seconds) {
    return storeFile_.tick(seconds);
}

void App::closeStore() {
    // The destructor calls this too, so after an explicit quit the second call does nothing.
    if (closed_) return;
    closed_ = true;
    storeFile_.closeClean();
}

}  // namespace zuvo
