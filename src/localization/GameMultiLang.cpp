/*
 * Keeps one language table loaded across screens and looks texts up in it by key. The first object
 * to awake becomes Instance and is kept; a later one is marked for destruction. LoadLanguage picks
 * the table from the stored language and fills Fields, which GetTraduction then searches.
 */
#include "localization/GameMultiLang.h"

#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void GameMultiLang::describe(ClassBuilder<GameMultiLang>& c) {
    c.field("defaultLang", &GameMultiLang::defaultLang);
}

void GameMultiLang::awake() {
    if (!Instance) {
        Instance = this;
        engine().keepAcrossLoads(gameObject());
    } else {
        engine().destroy(gameObject());
    }
    LoadLanguage();
}

// The comparison matters when a duplicate is destroyed: it must not clear the pointer to the
// object that was kept.
void GameMultiLang::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Fields is emptied first, so after a missing or unreadable table no texts of the previous
// language remain, and each lookup logs an error and gives an empty string.
void GameMultiLang::LoadLanguage() {
    Fields.clear();
    std::string table = prefs().get(pref::language, defaultLang);
    // -1 stands for no stored index; only then is 0 written, so an index already chosen is kept.
    if (prefs().get(pref::languageIndex, -1) == -1) prefs().set(pref::languageIndex, 0);

    const std::string name = languageResourceName(table);
    // A table name comes from the store; one that reaches outside the language folder is
    // treated as missing.
    auto text = table.find('/') == std::string::npos
                    ? engine().resources().read(languageResourcePath(table))
                    : std::nullopt;
    if (!text) {
        log().error("Language table not found: " + name);
        return;
    }
    if (!isText(*text)) {
        log().error("Language table is not text: " + name);
        return;
    }
    if (auto error = readLanguageTable(*text, Fields); !error.empty())
        log().error(name + ": " + error + "; the rest of the table is not loaded");
}

std::string GameMultiLang::GetTraduction(const std::string& key) {
    // find is used instead of operator[], which would insert an empty entry for an unknown key and
    // hide the error next time.
    auto it = Fields.find(key);
    if (it == Fields.end()) {
        log().error("There is no key with name: [" + key + "] in your text files");
        return {};
    }
    return it->second;
}

}  // namespace zuvo
