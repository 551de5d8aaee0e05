#pragma once
// Every key of the preference store, with its type and what a read gets while it is absent.
// This is the whole persisted state: no key is built at run time apart from the numbered
// slot keys (SlotKeys.h), and no code spells a key anywhere else.
#include "platform/store/StoreKey.h"

namespace zuvo::pref {

// Profile and language.
inline constexpr TextKey name{"name"};
inline constexpr IntKey burcsayi{"burcsayi"};  // sign index 0 to 11
inline constexpr IntKey cinssayi{"cinssayi"};  // gender index: 0 male, 1 female
// The language table to load; absent, the lookup loads its default table.
inline constexpr TextKey language{"_language", "en"};
// The language number: 0 English, 1 Turkish.
inline constexpr IntKey languageIndex{"_language_index"};

// The wish in progress and what a game hands to its reading.
inline constexpr TextKey globalHyl{"globalHyl"};
inline constexpr TextKey ask{"ask"};  // the partner's name of the love reading
inline constexpr IntKey tmm{"tmm"};   // slot counter: the slot the latest result filled
inline constexpr IntKey prizeValues{"prizeValues"};
inline constexpr IntKey dogruint{"dogruint"};

// Currency and counters.
inline constexpr IntKey altinsayi{"altinsayi"};  // gold
inline constexpr IntKey elmassayi{"elmassayi"};  // diamonds
inline constexpr IntKey devamsayi{"devamsayi"};  // continues

// Daily features: the latest reward's date, today's draws, and each extra's unlock and page
// flags.
inline constexpr TextKey PlayDateOld{"PlayDateOld"};
inline constexpr IntKey message{"message"};
inline constexpr IntKey message2{"message2"};
inline constexpr IntKey gunlukekran{"gunlukekran"};
inline constexpr IntKey gunlukte{"gunlukte"};
inline constexpr IntKey kaderekran{"kaderekran"};
inline constexpr IntKey kaderdesin{"kaderdesin"};
inline constexpr IntKey kdrint{"kdrint"};
inline constexpr IntKey imgint{"imgint"};
inline constexpr IntKey kdrpuan{"kdrpuan"};  // the finished wheel's score, shown again that day
inline constexpr IntKey melekekran{"melekekran"};
inline constexpr IntKey melektesin{"melektesin"};

// Settings and one-time flags.
inline constexpr IntKey ackapa{"ackapa"};  // music: 1 on, 0 (absent) off
inline constexpr IntKey ilkk{"ilkk"};      // 1 once the intro is completed
inline constexpr IntKey takipte{"takipte"};
inline constexpr IntKey degerlendirdi{"degerlendirdi"};
inline constexpr IntKey bonusint{"bonusint"};
inline constexpr IntKey savasyardim{"savasyardim"};  // 1 once the battle's intro was closed

}  // namespace zuvo::pref
