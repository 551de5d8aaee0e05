/*
 * Loads a two-language JSON table and answers row lookups without ever failing loudly: load()
 * checks the shape once, and text() and size() build on row() and rows(), which turn an unknown
 * language or number into an empty result.
 */
#include "platform/content/ContentTable.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

ContentTable ContentTable::load(const Resources& resources, const std::string& path) {
    ContentTable table;
    auto text = resources.read(path);
    if (!text) {
        log().error(path + ": not found");
        return table;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log().error(path + ": not a JSON object");
        return table;
    }
    // A missing language is accepted and simply has no rows; one of the wrong type rejects the
    // whole table.
    for (const char* lang : {"en", "tr"})
        if (doc.contains(lang) && !doc[lang].is_array()) {
            log().error(path + ": \"" + lang + "\" is not a list");
            return table;
        }
    table.doc_ = std::move(doc);
    return table;
}

const nlohmann::json* ContentTable::rows(int language) const {
    const char* key = language == 0 ? "en" : language == 1 ? "tr" : nullptr;
    if (!key || !doc_.contains(key)) return nullptr;
    return &doc_[key];
}

std::size_t ContentTable::size(int language) const {
    auto* r = rows(language);
    return r ? r->size() : 0;
}

const nlohmann::json& ContentTable::row(int language, std::size_t number) const {
    // Static, because callers receive a reference that must outlive this call.
    static const nlohmann::json none;
    auto* r = rows(language);
    // Number 0 has to be stopped here, since number - 1 is unsigned and would wrap.
    if (!r || number < 1 || number > r->size()) return none;
    return (*r)[number - 1];
}

std::string ContentTable::text(int language, std::size_t number) const {
    const auto& r = row(language, number);
    return r.is_string() ? r.get<std::string>() : std::string{};
}

}  // namespace zuvo
