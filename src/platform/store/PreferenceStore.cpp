/*
 * Keeps the values in memory and tracks which keys differ from what was last handed out for
 * writing. Only the keys are tracked; the values are looked up when the changes are taken, so
 * several writes to one key leave as a single write of the latest value. An erase is a separate
 * flag, and writes taken along with it were made after it, so they belong on top of the emptied
 * store.
 */
#include "platform/store/PreferenceStore.h"

#include "platform/core/Format.h"

namespace zuvo {

std::string prefText(const PrefValue& value) {
    if (auto i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&value)) return formatNumber(*f);
    return std::get<std::string>(value);
}

const PrefValue* PreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t fallback) const {
    auto v = find(key);
    // get_if gives null when the key holds another type: a float 2.0 read as an int yields the
    // fallback, not 2.
    auto i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
    auto v = find(key);
    auto f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string PreferenceStore::getText(std::string_view key, std::string_view fallback) const {
    auto v = find(key);
    auto s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void PreferenceStore::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The type counts as well: int 1 over float 1.0 is a change.
        if (it->second == value) return;  // per-frame rewrites of the same value cost nothing
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (!changed_.contains(key)) changed_.emplace(key);
}

void PreferenceStore::eraseAll() {
    values_.clear();
    // Writes still waiting from before the erase must not reach the file after it.
    changed_.clear();
    erased_ = true;
}

std::map<std::string, PrefValue> PreferenceStore::snapshot() const {
    return {values_.begin(), values_.end()};
}

PreferenceStore::Changes PreferenceStore::takeChanges() {
    Changes changes;
    changes.erasedAll = erased_;
    for (const auto& key : changed_) {
        auto it = values_.find(key);
        // Copied, not moved, since the store goes on serving the value.
        if (it != values_.end()) changes.writes.emplace(key, it->second);
    }
    changed_.clear();
    erased_ = false;
    return changes;
}

void PreferenceStore::restoreChanges(Changes changes) {
    if (changes.erasedAll) erased_ = true;
    // Only the key is marked again; the old value in `writes` is not put back, so a newer one
    // wins. A key erased since then stays gone.
    for (auto& [key, value] : changes.writes)
        if (values_.contains(key) && !changed_.contains(key)) changed_.insert(key);
}

void PreferenceStore::replaceAll(std::map<std::string, PrefValue> values) {
    values_.clear();
    for (auto& [k, v] : values) values_.emplace(k, std::move(v));
    changed_.clear();
    erased_ = false;
}

}  // namespace zuvo
