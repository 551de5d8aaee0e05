#pragma once
// The language tables: text resources of "key=value" lines, one table per language.
#include <string>
#include <string_view>
#include <unordered_map>

namespace zuvo {

using LanguageFields = std::unordered_map<std::string, std::string>;

// "Languages/" + name: where a table is found among the app's resources.
std::string languageResourceName(std::string_view table);
// The resource file that holds that table ("content/languages/<name>.txt").
std::string languageResourcePath(std::string_view table);

// Adds the entries of a table's text to `fields`, in file order. Lines end at CR LF or LF; a
// line is an entry when it holds "=" and does not begin with "#". The key is everything before
// the first "=" (nothing is trimmed), the value everything after it, with each backslash-n
// turned into a line break. A key met a second time stops the reading there: the entries
// before it stay, and the returned error says where. Empty when the whole text was read.
std::string readLanguageTable(std::string_view text, LanguageFields& fields);

// True when the bytes are well-formed UTF-8 without NUL characters, that is, a text.
bool isText(std::string_view bytes);

}  // namespace zuvo
