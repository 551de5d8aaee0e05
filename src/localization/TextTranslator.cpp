/*
 * Puts the translation of a key on whatever widget shares the object with the translator. Both
 * component classes hand their key to the same translate() function from their start hook and
 * differ only in the class name that an error line shows.
 */
#include "localization/TextTranslator.h"

#include "localization/GameMultiLang.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace zuvo {

namespace {

void translate(GameObject& object, const std::string& key, const char* className) {
    Widget* widget = object.widget();
    if (auto* field = object.widgetAs<TextField>()) {
        field->placeholder = GameMultiLang::GetTraduction(key);
    } else if (auto* toggle = object.widgetAs<Toggle>()) {
        toggle->text = GameMultiLang::GetTraduction(key);
    } else if (!widget || !widget->setShownText(GameMultiLang::GetTraduction(key))) {
        // Reached when the object has no widget, in which case no lookup is made, or when the
        // widget refuses the text.
        log().error(std::string(className) + " on '" + object.path() +
                    "' has no text to translate");
    }
}

}  // namespace

void TextTranslator::describe(ClassBuilder<TextTranslator>& c) {
    c.field("key", &TextTranslator::key);
}

void RichTextTranslator::describe(ClassBuilder<RichTextTranslator>& c) {
    c.field("key", &RichTextTranslator::key);
}

void TextTranslator::start() {
    translate(gameObject(), key, "TextTranslator");
}

void RichTextTranslator::start() {
    translate(gameObject(), key, "RichTextTranslator");
}

}  // namespace zuvo
