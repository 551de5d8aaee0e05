#pragma once
// Everything the app remembers: typed values under text keys. Reads and writes are in memory
// and cheap (several keys are written every frame); a StoreFile writes the changes out.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/store/StoreKey.h"

namespace zuvo {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// The store's own text form of a value: ints in decimal, floats in the default number format,
// texts as they are.
std::string prefText(const PrefValue& value);

class PreferenceStore {
  public:
    // A read of an absent key, or of a key written with another type, gives the fallback.
    [[nodiscard]] std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string getText(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, std::int32_t value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }

    // The same through a key of the app's table: its type and its absent value come with it;
    // a reader that needs another absent value passes it.
    [[nodiscard]] std::int32_t get(const IntKey& key) const { return getInt(key.name, key.absent); }
    [[nodiscard]] std::int32_t get(const IntKey& key, std::int32_t absent) const {
        return getInt(key.name, absent);
    }
    [[nodiscard]] float get(const FloatKey& key) const { return getFloat(key.name, key.absent); }
    [[nodiscard]] std::string get(const TextKey& key) const {
        return getText(key.name, key.absent);
    }
    [[nodiscard]] std::string get(const TextKey& key, std::string_view absent) const {
        return getText(key.name, absent);
    }
    void set(const IntKey& key, std::int32_t value) { setInt(key.name, value); }
    void set(const FloatKey& key, float value) { setFloat(key.name, value); }
    void set(const TextKey& key, std::string_view value) { setText(key.name, value); }

    // Back to the state of a fresh install.
    void eraseAll();

    [[nodiscard]] const PrefValue* find(std::string_view key) const;
    // Sorted copy of every value, for dumps.
    [[nodiscard]] std::map<std::string, PrefValue> snapshot() const;

    // What changed since the last takeChanges(): the file writes only this.
    struct Changes {
        bool erasedAll = false;
        std::map<std::string, PrefValue> writes;
        [[nodiscard]] bool empty() const { return !erasedAll && writes.empty(); }
    };
    [[nodiscard]] bool dirty() const { return erased_ || !changed_.empty(); }
    Changes takeChanges();
    // A flush that failed hands its changes back so that the next flush tries again; writes
    // made since then stay newer.
    void restoreChanges(Changes changes);
    // Replaces every value with what was read from disk; nothing becomes dirty.
    void replaceAll(std::map<std::string, PrefValue> values);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    void set(std::string_view key, PrefValue value);

    std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> values_;
    std::set<std::string, std::less<>> changed_;
    bool erased_ = false;
};

}  // namespace zuvo
