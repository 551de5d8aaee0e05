/*
 * Builds the resource names of language tables and parses their text into a key-to-value map. The
 * parser walks the text line by line, splits each entry at its first "=" and passes the value
 * through unescapeLineBreaks before storing it.
 */
#include "localization/LanguageTable.h"

#include "platform/core/Utf8.h"

namespace zuvo {

std::string languageResourceName(std::string_view table) {
    return "Languages/" + std::string(table);
}

std::string languageResourcePath(std::string_view table) {
    return "content/languages/" + std::string(table) + ".txt";
}

namespace {

std::string unescapeLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end, or before any letter but n, is copied as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

}  // namespace

std::string readLanguageTable(std::string_view text, LanguageFields& fields) {
    std::size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        // Only a CR right before the LF belongs to the line end; any other CR is text.
        std::size_t contentEnd =
            lf != std::string_view::npos && end > start && text[end - 1] == '\r' ? end - 1 : end;
        std::string_view line = text.substr(start, contentEnd - start);
        ++number;
        std::size_t eq = line.find('=');
        if (eq != std::string_view::npos && !line.starts_with('#')) {
            std::string key(line.substr(0, eq));
            // "a=b=c" gives key "a" and value "b=c". emplace leaves an existing entry untouched,
            // so the first value wins, and a key already in `fields` before the call counts as a
            // repeat too.
            auto [it, added] = fields.emplace(key, unescapeLineBreaks(line.substr(eq + 1)));
            if (!added)
                return "the key [" + key + "] occurs a second time on line " +
                       std::to_string(number);
        }
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return {};
}

bool isText(std::string_view bytes) {
    // NUL is itself well-formed UTF-8, so it needs its own test.
    return bytes.find('\0') == std::string_view::npos && utf8::valid(bytes);
}

}  // namespace zuvo
