#include "platform/content/Template.h"

namespace zuvo {

std::string fillTemplate(std::string_view text, const TemplateValues& values) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        std::string_view key = text.substr(open + 1, close - open - 1);
        bool replaced = false;
        for (auto& [k, v] : values) {
            if (k == key) {
                out.append(v);
                replaced = true;
                break;
            }
        }
        if (!replaced) out.append(text.substr(open, close - open + 1));
        i = close + 1;
    }
    out.append(text.substr(i));
    return out;
}

}  // namespace zuvo
