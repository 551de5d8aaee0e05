#pragma once
// The value of a key in one of the app's real language tables, for tests that check what a
// screen shows in a language without spelling the text again.
#include <stdexcept>
#include <string>

#include "localization/LanguageTable.h"
#include "platform/resources/Resources.h"

namespace zuvo::testing {

inline std::string tableText(const std::string& table, const std::string& key) {
    Resources resources(ZUVO_SOURCE_DIR);
    LanguageFields fields;
    readLanguageTable(resources.read(languageResourcePath(table)).value_or(""), fields);
    auto it = fields.find(key);
    if (it == fields.end()) throw std::runtime_error("the " + table + " table has no key " + key);
    return it->second;
}

}  // namespace zuvo::testing
