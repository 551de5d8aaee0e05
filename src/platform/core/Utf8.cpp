#include "platform/core/Utf8.h"

namespace zuvo::utf8 {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!continuation(c)) ++n;
    return n;
}

std::string prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!continuation(text[i])) {
            if (seen == count) return std::string(text.substr(0, i));
            ++seen;
        }
    }
    return std::string(text);
}

void popBack(std::string& text) {
    while (!text.empty()) {
        char c = text.back();
        text.pop_back();
        if (!continuation(c)) return;
    }
}

}  // namespace zuvo::utf8
