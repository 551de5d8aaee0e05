#pragma once
// Settings of the build (service addresses, page links, advert units, time windows): the
// compiled-in defaults with the user's override file on top.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zuvo {

class Settings {
  public:
    // A settings file is a page of text: anything larger is not one.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Unknown keys named in the log one by one (each with its hint); the rest are counted.
    static constexpr std::size_t kNamedUnknownKeys = 10;
    // Objects and lists inside one another, the file's own object counting as one.
    static constexpr int kMaxDepth = 64;

    Settings() = default;
    // Defaults from the text of a JSON object; bad defaults are a build fault and throw.
    explicit Settings(const std::string& defaultsJson);
    // Lays the values of a file over what is there. A file that is not a JSON object, is
    // nested deeper than kMaxDepth or is larger than kMaxFileBytes is ignored with an error log
    // line (with the parser's message and place); keys with a value of the wrong type, a
    // number too large to hold among them, are ignored one by one. A user's file (not
    // `defaults`) that names a key the app does not know gets an error line naming the nearest
    // key of the defaults, since it is most likely a typing slip (the first kNamedUnknownKeys
    // such keys; the rest are counted); its value is kept all the same.
    void overlay(const std::string& json, const std::string& origin, bool defaults = false);

    [[nodiscard]] std::string text(const std::string& key, const std::string& fallback = {}) const;
    [[nodiscard]] double number(const std::string& key, double fallback = 0) const;
    [[nodiscard]] bool flag(const std::string& key, bool fallback = false) const;
    void set(const std::string& key, nlohmann::json value) { values_[key] = std::move(value); }
    [[nodiscard]] const nlohmann::json& all() const { return values_; }

  private:
    nlohmann::json values_ = nlohmann::json::object();
    std::vector<std::string> known_;  // the defaults' keys, which unknown keys are hinted from
};

}  // namespace zuvo
