#pragma once
// The components `TextTranslator` and `RichTextTranslator`.
// Translated widgets: the text of the widget they sit on is the translation of `key`, set once
// in the start hook (after the screen's lookup has loaded the table in its creation hook).
// On a text field the translation is the hint shown while the field is empty.
#include <string>

#include "platform/engine/Component.h"

namespace zuvo {

class TextTranslator : public Component {
  public:
    std::string key;
    void start() override;
    static void describe(ClassBuilder<TextTranslator>& c);
};

// The same for rich-text labels, whose translations may carry markup.
class RichTextTranslator : public Component {
  public:
    std::string key;
    void start() override;
    static void describe(ClassBuilder<RichTextTranslator>& c);
};

}  // namespace zuvo
