#include "shell/TextCopy.h"

namespace zuvo {

void TextCopy::update() {
    target->text = source->text;
}

}  // namespace zuvo
