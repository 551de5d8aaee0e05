#include "app/App.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Components.h"
#include "platform/core/Log.h"

namespace zuvo {

namespace {
std::atomic<bool> stopFlag{false};
void onStopSignal(int) {
    stopFlag = true;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

bool stopRequested() {
    return stopFlag;
}

void installStopSignals() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

App::App(const AppOptions& options)
    : paths_(Paths::resolve(options.dataDir)), resources_(options.resourcesDir) {
    paths_.create();
    log().openFile(paths_.state + "/zuvo.log");
    if (!options.resourcesDir.empty() && !std::filesystem::is_directory(options.resourcesDir))
        log().error("resources folder not found: " + options.resourcesDir +
                    " (using the built-in data)");
    if (auto defaults = resources_.read("config/settings.json"))
        settings_.overlay(*defaults, "built-in settings");
    std::string userSettings =
        options.settingsFile.empty() ? paths_.config + "/settings.json" : options.settingsFile;
    if (auto text = readFile(userSettings))
        settings_.overlay(*text, userSettings);
    else if (!options.settingsFile.empty())
        log().error("settings file cannot be read: " + userSettings);
    registerComponents(registry_);
    analytics_ = LocalAnalytics(paths_.data + "/analytics.jsonl");
    storeFile_.open(paths_.data + "/prefs.db");
}

App::~App() {
    closeStore();
}

RunServices App::services() {
    return {Services{&store_, &analytics_, audio_, urls_, &resources_, &settings_}, &analytics_};
}

void App::flushStore() {
    storeFile_.flush();
}

void App::tickStore(double seconds) {
    storeFile_.tick(seconds);
}

void App::closeStore() {
    if (closed_) return;
    closed_ = true;
    storeFile_.closeClean();
}

}  // namespace zuvo
