#include "shell/TextCopy.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace zuvo {

std::string openingWords(const std::string& text, int characters) {
    if (characters <= 0 || utf8::length(text) <= static_cast<std::size_t>(characters)) return text;
    // The dots take three characters of the room.
    std::string cut = utf8::prefix(text, static_cast<std::size_t>(std::max(characters - 3, 1)));
    bool wordEnds = text[cut.size()] == ' ' || text[cut.size()] == '\n';
    if (auto space = cut.find_last_of(" \n"); !wordEnds && space != std::string::npos && space > 0)
        cut.resize(space);
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',' || cut.back() == '\n'))
        cut.pop_back();
    return cut + "...";
}

void TextCopy::update() {
    target->text = openingWords(source->text, characters);
}

}  // namespace zuvo
