#pragma once
// A headless run of the app's real screens for the shell and localization tests: the app's
// registry, local services over a resource folder (the source tree unless a test builds its
// own), and short ways to read what the screen shows, logs and sends.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Components.h"
#include "localization/LanguageTable.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "script/Harness.h"
#include "support/TempDir.h"

namespace zuvo::testing {

class ShellRun {
  public:
    explicit ShellRun(const std::string& folder = ZUVO_SOURCE_DIR) : services(folder) {
        registerComponents(registry);
        harness = std::make_unique<Harness>(registry, services.services());
        harness->engine().random().seed(7);
        logStart_ = log().lines().size();
    }

    // The main menu as a returning user sees it after its first frame.
    void openMenu() {
        store().setInt("ilkk", 1);
        open("baslangıc");
    }
    void open(const std::string& screen) {
        if (!harness->load(screen)) throw std::runtime_error("cannot load " + screen);
        harness->frames(1);
    }

    [[nodiscard]] PreferenceStore& store() { return services.store; }
    [[nodiscard]] Engine& engine() { return harness->engine(); }
    template <class C>
    [[nodiscard]] C& component() {
        C* c = engine().findComponent<C>();
        if (!c) throw std::runtime_error("no such component in the screen");
        return *c;
    }
    [[nodiscard]] std::string screen() { return engine().activeScreenName(); }
    [[nodiscard]] bool shown(const std::string& target) {
        Target t = harness->resolve(target);
        if (!t.object) throw std::runtime_error(t.error);
        return t.object->activeInHierarchy();
    }
    [[nodiscard]] std::string text(const std::string& target) {
        std::string error;
        auto t = harness->text(target, &error);
        if (!t) throw std::runtime_error(error);
        return *t;
    }
    [[nodiscard]] GameObject& object(const std::string& target) {
        Target t = harness->resolve(target);
        if (!t.object) throw std::runtime_error(t.error);
        return *t.object;
    }
    // Runs the click and returns why it could not happen (empty when it did).
    std::string click(const std::string& target) { return harness->click(target); }
    void call(const std::string& operation) {
        if (auto error = harness->call(operation); !error.empty()) throw std::runtime_error(error);
    }

    // Lines logged since the run began.
    [[nodiscard]] bool logged(const std::string& line, LogLevel level) const {
        const auto& lines = log().lines();
        return std::any_of(
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(logStart_, lines.size())),
            lines.end(), [&](const LogLine& l) { return l.text == line && l.level == level; });
    }
    [[nodiscard]] const std::vector<DesignEvent>& events() const {
        return services.analytics.sent();
    }
    [[nodiscard]] std::optional<DesignEvent> lastEvent(const std::string& name) const {
        const auto& sent = events();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) return *it;
        return std::nullopt;
    }

    ComponentRegistry registry;
    LocalServices services;
    std::unique_ptr<Harness> harness;

  private:
    std::size_t logStart_ = 0;
};

// The value of a key in one of the app's real language tables.
inline std::string tableText(const std::string& table, const std::string& key) {
    Resources resources(ZUVO_SOURCE_DIR);
    LanguageFields fields;
    readLanguageTable(resources.read(languageResourcePath(table)).value_or(""), fields);
    auto it = fields.find(key);
    if (it == fields.end()) throw std::runtime_error("the " + table + " table has no key " + key);
    return it->second;
}

// A resource folder made of copies of the app's own files, for tests that change one of them
// or add a screen of their own.
class AppFolder {
  public:
    AppFolder() {
        for (const char* dir : {"scenes", "content/languages", "config"}) {
            std::filesystem::create_directories(
                std::filesystem::path(dir_.file(dir)).parent_path());
            std::filesystem::copy(std::string(ZUVO_SOURCE_DIR) + "/" + dir, dir_.file(dir),
                                  std::filesystem::copy_options::recursive);
        }
    }
    void write(const std::string& relative, const std::string& text) const {
        dir_.write(relative, text);
    }
    void remove(const std::string& relative) const { std::filesystem::remove(dir_.file(relative)); }
    [[nodiscard]] const std::string& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace zuvo::testing
