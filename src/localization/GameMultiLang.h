#pragma once
// The translation lookup: one live instance for the whole run, and the loaded language table
// that every screen shares. Each screen that carries one reloads the table from the stored
// choice in its creation hook, before any translated widget of that screen asks for a text.
#include <string>

#include "localization/LanguageTable.h"
#include "names/StoreKeys.h"
#include "platform/engine/Component.h"

namespace zuvo {

class GameMultiLang : public Component {
  public:
    // The live instance; null until the first one is created and after it has ended.
    static inline GameMultiLang* Instance = nullptr;
    // The loaded table.
    static inline LanguageFields Fields;

    // The table loaded while "_language" is absent.
    std::string defaultLang{pref::language.absent};

    void awake() override;
    void onDestroy() override;

    void LoadLanguage();
    // The text of `key` in the loaded table, or an empty text (with an error line) when the
    // table has no such key.
    static std::string GetTraduction(const std::string& key);

    static void describe(ClassBuilder<GameMultiLang>& c);
};

}  // namespace zuvo
