/*
 * Enters six component classes in the registry under their text names; LanguageChooser is left out
 * because it is only the base of the three choosers, with a protected constructor.
 */
#include "localization/Register.h"

#include "localization/GameMultiLang.h"
#include "localization/LanguageChooser.h"
#include "localization/TextTranslator.h"
#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void registerLocalization(ComponentRegistry& registry) {
    registry.add<GameMultiLang>("GameMultiLang")
        .add<TextTranslator>("TextTranslator")
        .add<RichTextTranslator>("RichTextTranslator")
        .add<LangDropDown_giris>("LangDropDown_giris")
        .add<LangDropDown>("LangDropDown")
        .add<RichTextLangDropDown>("RichTextLangDropDown");
}

}  // namespace zuvo
