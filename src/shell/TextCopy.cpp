/*
 * Copies the source label's text over the target's at every update, whether or not it changed.
 */
#include "shell/TextCopy.h"

#include "platform/engine/ComponentRegistry.h"

namespace zuvo {

void TextCopy::describe(ClassBuilder<TextCopy>& c) {
    c.field("source", &TextCopy::source).field("target", &TextCopy::target);
}

void TextCopy::update() {
    target->text = source->text;
}

}  // namespace zuvo
