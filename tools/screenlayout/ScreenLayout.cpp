/*
 * Turns a parsed JSON document into indented text, trying the one-line form first and breaking
 * only what is too wide. write asks oneLine for a value's flat text and emits it if it fits;
 * otherwise it opens the bracket and calls itself for each member one level deeper, appending to
 * the same string throughout.
 */
#include "ScreenLayout.h"

namespace zuvo {
namespace {

using Json = nlohmann::ordered_json;

std::string oneLine(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin()) out += ", ";
            out += Json(it.key()).dump() + ": " + oneLine(it.value());
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            out += oneLine(value[i]);
        }
        return out + "]";
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// Writes value at a line that already holds `used` columns and will close with `tail`.
void write(const Json& value, std::size_t indent, std::size_t used, const std::string& tail,
           std::string& out) {
    std::string flat = oneLine(value);
    // Scalars and empty containers have nothing to break, so they go out flat even past the width.
    if (!value.is_structured() || value.empty() ||
        used + flat.size() + tail.size() <= kScreenLayoutWidth) {
        out += flat + tail + "\n";
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto it = value.begin(); it != value.end(); ++it, ++i) {
        std::string head = inner;
        if (value.is_object()) head += Json(it.key()).dump() + ": ";
        out += head;
        // The comma counts towards the member's width, and follows its closing bracket if the
        // member breaks.
        write(it.value(), indent + 2, head.size(), i + 1 < value.size() ? "," : "", out);
    }
    out += std::string(indent, ' ') + (value.is_object() ? "}" : "]") + tail + "\n";
}

}  // namespace

std::string layOutScreenFile(const nlohmann::ordered_json& document) {
    std::string out;
    write(document, 0, 0, "", out);
    return out;
}

}  // namespace zuvo
