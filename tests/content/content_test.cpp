// Checks the app's texts in content/: what a screen or a reading would get wrong if a row were
// missing, a placeholder misspelt, a quoted text changed or a quiz answer moved to another letter.
// Whether a text reads well is for people; this test holds everything that a machine can check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Template.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ZUVO_SOURCE_DIR has to be a string that the build defines. Files are read from the source tree
// through it, so the result does not depend on the directory the tests are started from.
const fs::path kSourceDir{ZUVO_SOURCE_DIR};
// Each code serves twice: as the file name under content/languages (en.txt) and as the top-level
// key of a content table. Tests that loop over this list therefore reach both kinds of content.
const char* const kLanguages[] = {"en", "tr"};

// Reads in binary mode so that a CR survives on every platform; AreCleanTextFiles searches for it.
// A file that cannot be opened comes back as an empty string, without an error, so callers have to
// notice emptiness themselves.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Number of characters (code points) of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::size_t> utf8Length(std::string_view text) {
    // Walks from lead byte to lead byte. The lead byte says how many continuation bytes follow, so
    // a four-byte character advances i by 4 but count by 1.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        // The extra limits on the lead byte reject 0xC0 and 0xC1, which could only start an
        // overlong form, and values above 0xF4, which lie beyond the last code point. A
        // continuation byte in lead position matches no branch and ends in nullopt.
        if (lead < 0x80)
            extra = 0;
        else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2)
            extra = 1;
        else if ((lead & 0xF0) == 0xE0)
            extra = 2;
        else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4)
            extra = 3;
        else
            return std::nullopt;
        // i + extra is the index of the last byte of this character, so it has to be below the
        // size. A two-byte character cut after its first byte gives 0 + 1 >= 1 and is refused
        // before the loop below could read past the end.
        if (i + extra >= text.size()) return std::nullopt;
        for (std::size_t k = 1; k <= extra; ++k) {
            // Continuation bytes have the bit form 10xxxxxx, which the mask 0xC0 isolates.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return std::nullopt;
        }
        i += extra + 1;
        ++count;
    }
    return count;
}

// Limits are meant in characters, not bytes: "Süre" is 5 bytes long but counts as 4. Text that is
// not valid UTF-8 counts as 0 here; validity has its own checks in AreCleanTextFiles and
// TextsAreCleanUtf8WithoutStraySpaces.
std::size_t length(std::string_view text) {
    return utf8Length(text).value_or(0);
}

// ---------------------------------------------------------------------------------------------
// Language tables, read by the same rules as the app's translation lookup: lines end at CR LF or
// LF, lines that begin with "#" or hold no "=" are skipped, the key is everything before the
// first "=" (untrimmed) and a backslash followed by n in the value is a line break.

struct LanguageTable {
    // Holds the first value of a key; a later line with the same key does not replace it.
    std::map<std::string, std::string> entries;
    // Receives a key once for each repetition after its first line, so a key that stands three
    // times is listed twice.
    std::vector<std::string> duplicates;
};

// Cuts the text into lines by hand and turns each usable line into one entry. Nothing is reported
// as an error: skipped lines leave no trace, and repeated keys go to the duplicates list for the
// tests to judge.
LanguageTable parseLanguageTable(const std::string& text) {
    LanguageTable table;
    std::size_t start = 0;
    // The bound is <= because start may equal the size after a final line break. That gives one
    // last empty line, which has no "=" and is skipped. A last line without a break sets start to
    // size + 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // The CR is dropped only where an LF really ended the line. On an unterminated last line
        // it stays part of the value.
        if (end < text.size() && !line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        // Searching for the first "=" lets values contain the sign themselves: "two=a=b" gives the
        // key "two" and the value "a=b".
        const std::size_t eq = line.find('=');
        if (line.starts_with('#') || eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        std::string value;
        const std::string raw = line.substr(eq + 1);
        // Only a backslash directly followed by n is converted, and the extra ++i steps over the
        // n. Any other backslash, including one at the very end, is copied unchanged.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                value += '\n';
                ++i;
            } else {
                value += raw[i];
            }
        }
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated key is detected without a separate lookup.
        if (!table.entries.emplace(key, value).second) table.duplicates.push_back(key);
    }
    return table;
}

// Reads each language file once per run. References handed out stay valid when another language is
// added, because std::map does not move its elements. A missing file is cached as empty text.
const std::string& languageFile(const std::string& lang) {
    static std::map<std::string, std::string> cache;
    auto it = cache.find(lang);
    if (it == cache.end()) {
        it = cache.emplace(lang, readFile(kSourceDir / "content" / "languages" / (lang + ".txt")))
                 .first;
    }
    return it->second;
}

const LanguageTable& languageTable(const std::string& lang) {
    static std::map<std::string, LanguageTable> cache;
    auto it = cache.find(lang);
    // Parsing happens on first use; later tests share the same table, so it is handed out as
    // const.
    if (it == cache.end()) it = cache.emplace(lang, parseLanguageTable(languageFile(lang))).first;
    return it->second;
}

// Returned as a vector of strings like the other key lists, which lets HoldEveryKeyThatCodeAsksFor
// loop over all four in one go. The translated names also have to differ from each other, see
// FitWhereScreensPutThem.
std::vector<std::string> signKeys() {
    return {"kova",  "balik", "koc",    "boga",  "ikizler", "yengec",
            "aslan", "basak", "terazi", "akrep", "yay",     "oglak"};
}

// The 48 suggestion keys: button 1 uses "ara", button N uses "ara" followed by N - 1.
std::vector<std::string> suggestionKeys() {
    std::vector<std::string> keys{"ara"};
    // Runs to 47 because the bare "ara" is already the first of the 48; button 48 therefore uses
    // "ara47".
    for (int n = 1; n <= 47; ++n) keys.push_back("ara" + std::to_string(n));
    return keys;
}

// Keys that screens of the app ask for by name.
const std::vector<std::string>& screenKeys() {
    // A key listed here becomes mandatory in both language files through
    // HoldEveryKeyThatCodeAsksFor, so add it to en.txt and tr.txt in the same change.
    static const std::vector<std::string> keys{"menu_title",
                                               "wish_placeholder",
                                               "obstacle_placeholder",
                                               "name_placeholder",
                                               "ok",
                                               "continue",
                                               "back",
                                               "analyse",
                                               "clear",
                                               "games_title",
                                               "game_love",
                                               "game_quiz",
                                               "game_puzzle",
                                               "game_luck",
                                               "game_battle",
                                               "no_continues",
                                               "pay_gold",
                                               "pay_diamonds",
                                               "paid_continue",
                                               "saved_wishes",
                                               "no_wish_yet",
                                               "profile",
                                               "sign",
                                               "gender",
                                               "language",
                                               "settings",
                                               "reset_all",
                                               "reset_confirm",
                                               "yes",
                                               "no",
                                               "wallet",
                                               "gold",
                                               "diamonds",
                                               "follow_bonus",
                                               "rate_bonus",
                                               "welcome_bonus",
                                               "watch_reward",
                                               "page_instagram",
                                               "page_store",
                                               "page_site",
                                               "page_social",
                                               "suggestions",
                                               "another_suggestion",
                                               "intro_story",
                                               "intro_name_prompt",
                                               "loading_reading",
                                               "slot_title",
                                               "slot_pull",
                                               "slot_intro",
                                               "slot_start",
                                               "quiz_title",
                                               "quiz_intro",
                                               "quiz_start",
                                               "quiz_question",
                                               "quiz_right",
                                               "quiz_wrong",
                                               "quiz_right_count",
                                               "quiz_wrong_count",
                                               "quiz_time_up",
                                               "quiz_to_menu",
                                               "detail_title",
                                               "close",
                                               "music",
                                               "continues"};
    return keys;
}

// Texts that sit on phone buttons and must stay short in both languages.
const std::vector<std::string>& buttonKeys() {
    // Keys here carry two duties: they have to exist in both languages, and their texts have to
    // stay within kButtonLimit. Some, such as "ok", also stand in screenKeys(); the overlap does
    // no harm because the required keys are gathered in a set.
    static const std::vector<std::string> keys{"ok",
                                               "continue",
                                               "back",
                                               "close",
                                               "analyse",
                                               "clear",
                                               "yes",
                                               "no",
                                               "game_love",
                                               "game_quiz",
                                               "game_puzzle",
                                               "game_luck",
                                               "game_battle",
                                               "pay_gold",
                                               "pay_diamonds",
                                               "another_suggestion",
                                               "slot_pull",
                                               "slot_start",
                                               "quiz_start",
                                               "puzzle_retry",
                                               "puzzle_start",
                                               "answer_yes",
                                               "answer_no",
                                               "answer_maybe",
                                               "angel_draw",
                                               "wheel_spin",
                                               "watch_video",
                                               "share",
                                               "reset_all",
                                               "quiz_to_menu",
                                               "battle_pictures",
                                               "battle_fire",
                                               "battle_reload",
                                               "battle_jump",
                                               "battle_to_menu",
                                               "battle_turn"};
    return keys;
}
// Counted in characters by length() and inclusive, so a text of exactly 16 characters still
// passes.
constexpr std::size_t kButtonLimit = 16;

// Every translation key that a TextTranslator or RichTextTranslator component of a screen file
// names, wherever the component sits in the file.
void collectTranslatorKeys(const json& node, std::set<std::string>& keys) {
    // Tests the object itself first and then descends into all of its members, not just the known
    // lists, so the nesting depth of a component does not matter. Results collect in the caller's
    // set, where a key named by several components appears once.
    if (node.is_object()) {
        const auto type = node.find("type");
        const auto fields = node.find("fields");
        // The is_string and is_object checks come before the comparisons and lookups so that a
        // member of another JSON type is passed over instead of causing an error.
        if (type != node.end() && type->is_string() &&
            (*type == "TextTranslator" || *type == "RichTextTranslator") && fields != node.end() &&
            fields->is_object()) {
            const auto key = fields->find("key");
            // A translator without a key, or with one that is not a string, adds nothing.
            if (key != fields->end() && key->is_string()) keys.insert(key->get<std::string>());
        }
        for (const auto& [name, child] : node.items()) collectTranslatorKeys(child, keys);
    } else if (node.is_array()) {
        for (const auto& child : node) collectTranslatorKeys(child, keys);
    }
}

// ---------------------------------------------------------------------------------------------
// Templates. A template is fixed text with {name}, {partner} and {wish} inserted; a piece is one
// run of fixed text or one inserted value, the way the readings are described as sequences.

struct Template {
    std::vector<std::string> pieces;  // in order; placeholders are kept as "{name}" and so on
    // Keyed by the placeholder with its braces, the same spelling that TemplateRule uses.
    // Placeholders that do not occur have no entry; countOf() turns that into 0.
    std::map<std::string, int> counts;
    // Filled in at the end of parseTemplate(), so it stays 0 when parsing stops with an error.
    std::size_t fixedLength = 0;  // characters of fixed text
    std::string error;            // set when a brace does not open a known placeholder
};

// The first character is enough, because parseTemplate() ends a run of fixed text at each "{". A
// fixed piece can therefore not begin with one.
bool isPlaceholder(const std::string& piece) {
    return piece.starts_with('{');
}

// Looks the count up without inserting, and reports 0 for an absent placeholder. That 0 is what
// makes a rule with a minimum of 1 fail when the placeholder is missing.
int countOf(const Template& t, const std::string& placeholder) {
    const auto it = t.counts.find(placeholder);
    return it == t.counts.end() ? 0 : it->second;
}

// Splits the text in one pass. "Hi {name}." becomes the pieces "Hi ", "{name}" and ".", with a
// count of 1 for "{name}" and a fixedLength of 3 + 1 = 4. On an error it returns at once, with
// whatever pieces were found so far, so callers check error first.
Template parseTemplate(const std::string& text) {
    static const std::set<std::string> known{"{name}", "{partner}", "{wish}"};
    Template t;
    std::string run;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            // Without a closing brace the token is the rest of the text. Such a token is not in
            // the known set, so the function returns before close + 1 is used below.
            const std::string token =
                close == std::string::npos ? text.substr(i) : text.substr(i, close - i + 1);
            if (!known.contains(token)) {
                t.error = "unknown placeholder or stray brace: " + token;
                return t;
            }
            // Empty runs are not stored: "{name}{wish}" yields two pieces, with no empty one
            // between them. The piece limits in templateRules() depend on this.
            if (!run.empty()) t.pieces.push_back(run);
            run.clear();
            t.pieces.push_back(token);
            ++t.counts[token];
            i = close + 1;
        } else if (text[i] == '}') {
            t.error = "stray closing brace";
            return t;
        } else {
            run += text[i++];
        }
    }
    // Fixed text after the last placeholder is still waiting in run when the loop ends.
    if (!run.empty()) t.pieces.push_back(run);
    for (const auto& piece : t.pieces) {
        // Placeholders are left out, so the length does not depend on how long a name or a wish
        // will be.
        if (!isPlaceholder(piece)) t.fixedLength += length(piece);
    }
    return t;
}

// The quotation marks that set a typed wish apart from the fixed text around it.
const std::string kOpenQuote = "\u201C";
// The two marks are different characters of several bytes each. Held as std::string, they can be
// compared and erased whole, and a pair typed the wrong way round does not match.
const std::string kCloseQuote = "\u201D";

// A letter, digit or apostrophe right next to an inserted value glues the user's words onto
// fixed text ("Congratulations{name}", a suffix that suits only some names). Quotation marks
// may touch it: they set the value apart.
bool gluesToPlaceholder(const std::string& text, std::string* where) {
    // Bytes from 0x80 on belong to letters such as ş or to typographic apostrophes.
    auto wordByte = [](unsigned char c) { return std::isalnum(c) || c >= 0x80 || c == '\''; };
    // Stops at the first offending placeholder and describes it in where, which stays untouched
    // when the result is false.
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // An unclosed brace is parseTemplate()'s business; that function reports it as an error.
        if (close == std::string::npos) return false;
        // The quotation marks have to be recognised as whole sequences first. Their bytes lie at
        // 0x80 or above, so wordByte() alone would take them for letters.
        const bool quotedBefore = std::string_view(text).substr(0, open).ends_with(kOpenQuote);
        const bool quotedAfter = std::string_view(text).substr(close + 1).starts_with(kCloseQuote);
        const bool before =
            open > 0 && !quotedBefore && wordByte(static_cast<unsigned char>(text[open - 1]));
        const bool after = close + 1 < text.size() && !quotedAfter &&
                           wordByte(static_cast<unsigned char>(text[close + 1]));
        // The excerpt starts up to 10 bytes before the brace. For "Congratulations{name}" the
        // brace is at 15, so the message shows the text from byte 5 on: "atulations{name}".
        if (before || after) {
            *where = text.substr(open > 10 ? open - 10 : 0, close - open + 20);
            return true;
        }
    }
    return false;
}

// Both ends are inclusive; {1, 1} means exactly once.
struct Range {
    int min;
    int max;
};

// An empty placeholders map forbids placeholders altogether, while an absent pieces or fixedLength
// leaves that property unchecked. A minimum of 1 makes a placeholder compulsory in each row of the
// file.
struct TemplateRule {
    const char* file;
    std::map<std::string, Range> placeholders;  // the only ones allowed, with their counts
    std::optional<Range> pieces;
    std::optional<Range> fixedLength;
};

// Besides setting limits, this list decides which files the template tests visit. It holds the
// tables whose rows are plain strings; quiz/questions.json and angel/cards.json have objects as
// rows and get tests of their own.
const std::vector<TemplateRule>& templateRules() {
    static const std::vector<TemplateRule> rules{
        {"love/questions.json", {}, {}, {}},
        {"love/readings.json", {{"{name}", {1, 9}}, {"{partner}", {1, 9}}}, {}, {}},
        {"quiz/readings.json", {{"{name}", {1, 9}}, {"{wish}", {1, 9}}}, {}, {}},
        {"puzzle/readings.json",
         {{"{name}", {1, 3}}, {"{wish}", {1, 2}}},
         Range{5, 9},
         Range{450, 750}},
        {"luck/readings.json",
         {{"{name}", {1, 3}}, {"{wish}", {1, 3}}},
         Range{5, 13},
         Range{550, 900}},
        {"daily/messages.json", {{"{name}", {1, 1}}}, {}, {}},
        {"daily/readings.json", {{"{name}", {1, 3}}}, {}, {}},
    };
    return rules;
}

// ---------------------------------------------------------------------------------------------
// Content tables.

const json& table(const std::string& file) {
    // Caches by path relative to content/, so each file is parsed once and the returned reference
    // stays valid as more files are added.
    static std::map<std::string, json> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        // Exceptions are switched off, so a missing or malformed file yields a discarded value
        // instead of throwing. It is neither an object nor an array, which rows() and the count
        // test both check for.
        json parsed = json::parse(readFile(kSourceDir / "content" / file), nullptr, false);
        it = cache.emplace(file, std::move(parsed)).first;
    }
    return it->second;
}

// Rows of one language; an empty array when the file or the language is missing (the count test
// reports that).
const json& rows(const std::string& file, const std::string& lang) {
    // Static because the function returns a reference, which has to outlive the call.
    static const json empty = json::array();
    const json& t = table(file);
    // The order matters: operator[] on a const json may only be used with a key that exists, so
    // contains() has to come first.
    if (!t.is_object() || !t.contains(lang) || !t[lang].is_array()) return empty;
    return t[lang];
}

std::string rowText(const std::string& file, const std::string& lang, std::size_t row) {
    const json& r = rows(file, lang);
    // Row numbers count from 1, as in the failure messages. Row 0 is refused first because row - 1
    // would wrap around. A row out of range or of another type gives an empty text, which then
    // fails the caller's comparison.
    if (row == 0 || row > r.size() || !r[row - 1].is_string()) return {};
    return r[row - 1].get<std::string>();
}

// Every text of the content files, with a label saying where it is.
std::vector<std::pair<std::string, std::string>> allContentTexts() {
    std::vector<std::pair<std::string, std::string>> out;
    // A std::function rather than auto, because the lambda calls itself. Labels grow with the path
    // and count from 1: the second option of the fourth English question is
    // "quiz/questions.json.en[4].options[2]".
    std::function<void(const json&, const std::string&)> walk = [&](const json& node,
                                                                    const std::string& where) {
        if (node.is_string()) {
            out.emplace_back(where, node.get<std::string>());
        } else if (node.is_array()) {
            for (std::size_t i = 0; i < node.size(); ++i)
                walk(node[i], where + "[" + std::to_string(i + 1) + "]");
        } else if (node.is_object()) {
            for (const auto& [k, v] : node.items()) walk(v, where + "." + k);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "content")) {
        // Skips the language tables, which are .txt files with their own tests. New JSON files
        // under content/ are picked up without being registered anywhere.
        if (entry.path().extension() != ".json") continue;
        const std::string rel = fs::relative(entry.path(), kSourceDir / "content").string();
        walk(table(rel), rel);
    }
    return out;
}

// The quiz's answer key: the letter of the right option of row k, shared by both languages.
const std::string kAnswerKey =
    "BCABDCABBABADB"
    "ACBABCBDACDBAA"
    "CDACCDCBBADBAD"
    "AACADDDABCCDAB";

// Evaluates a question that is nothing but a sum ("300 / 2 + 23", "9 x 8 Kaç Eder?"), with the
// usual precedence; nothing when the question is not a sum or does not come out whole.
std::optional<long> evaluateSum(std::string text) {
    // Longest endings first, and just one is removed. If "?" were tried before " = ?", an equals
    // sign would be left behind and the sum would be refused by the character check below.
    for (const std::string suffix : {" Kaç Eder?", " = ?", "?"}) {
        if (text.ends_with(suffix)) {
            text.erase(text.size() - suffix.size());
            break;
        }
    }
    // The operator is required so that a bare number such as "1492" does not count as a sum. The
    // hyphen in the character list is literal, since find_first_not_of knows no ranges.
    if (text.empty() || text.find_first_not_of("0123456789 +-x/()") != std::string::npos ||
        text.find_first_of("+-x/") == std::string::npos) {
        return std::nullopt;
    }
    // pos and ok are shared by the nested lambdas. Once ok is false the loops stop, and whatever
    // number comes back is thrown away at the end.
    std::size_t pos = 0;
    bool ok = true;
    auto skip = [&] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    };
    // Declared before atom because the two call each other: atom needs sum for the inside of a
    // parenthesis, and sum reaches atom through product. It has to be assigned before the first
    // call below.
    std::function<long()> sum;
    // Reads one number or one parenthesised sum. There is no rule for a leading sign, so a text
    // that starts with "-" is not accepted.
    auto atom = [&]() -> long {
        skip();
        if (pos < text.size() && text[pos] == '(') {
            ++pos;
            const long v = sum();
            skip();
            if (pos >= text.size() || text[pos] != ')') ok = false;
            // Steps on even when the parenthesis is missing. pos may then lie past the end, but ok
            // is already false and the loops test pos < text.size() before reading.
            ++pos;
            return v;
        }
        if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) {
            ok = false;
            return 0;
        }
        long v = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            v = v * 10 + (text[pos++] - '0');
        return v;
    };
    // Works from left to right, so "8 / 2 x 3" is 12. Because sum takes its operands from here, x
    // and / bind more tightly than + and -.
    auto product = [&]() -> long {
        long v = atom();
        for (skip(); ok && pos < text.size() && (text[pos] == 'x' || text[pos] == '/'); skip()) {
            const char op = text[pos++];
            const long rhs = atom();
            // For a division, rhs == 0 is tested before the remainder, which could not be computed
            // otherwise. "7 / 2" leaves a remainder of 1 and fails rather than being rounded.
            if (op == 'x') {
                v *= rhs;
            } else if (rhs == 0 || v % rhs != 0) {
                ok = false;
            } else {
                v /= rhs;
            }
        }
        return v;
    };
    // "2 + 3 x 4" takes 2 from the first product and 12 from the second, giving 14. Here too equal
    // operators are applied from left to right.
    sum = [&]() -> long {
        long v = product();
        for (skip(); ok && pos < text.size() && (text[pos] == '+' || text[pos] == '-'); skip()) {
            const char op = text[pos++];
            const long rhs = product();
            v = op == '+' ? v + rhs : v - rhs;
        }
        return v;
    };
    // "300 / 2 + 23" runs through as 150 + 23 = 173.
    const long value = sum();
    skip();
    // All of the text has to be used up. In "2 + 3)" the parser stops at the stray parenthesis
    // with ok still true, and only the position shows that something is left.
    if (!ok || pos != text.size()) return std::nullopt;
    return value;
}

// The closing sentence of a reading, placeholders included; a signature that follows it is
// not part of it.
std::string closingSentence(std::string text, const std::string& signature) {
    // The space before the signature is removed with it, hence the extra 1. The text then ends in
    // the full stop of the farewell sentence.
    if (text.ends_with(" " + signature)) text.erase(text.size() - signature.size() - 1);
    std::size_t start = 0;
    // A stop counts only when a space follows, so the mark that ends the whole text is not taken
    // for a boundary. The latest of the three finds wins: "Good luck. See you." gives "See you.".
    // With no boundary at all, start stays 0 and the whole text is returned.
    for (const std::string stop : {". ", "! ", "? "}) {
        const std::size_t at = text.rfind(stop);
        if (at != std::string::npos) start = std::max(start, at + stop.size());
    }
    return text.substr(start);
}

}  // namespace

// =============================================================================================
// The language-table reader used below follows the app's rules; a small table shows the cases
// in which a careless reader would accept a broken file.

TEST(LanguageTableReader, FollowsTheLookupRules) {
    // CR LF and LF are mixed on purpose, and "\\n" in this literal reaches the reader as a
    // backslash and an n. The comment line contains "=", so only the rule about "#" can keep it
    // out.
    const LanguageTable t = parseLanguageTable(
        "# comment=with an equals sign\r\n"
        "plain=value\r\n"
        "two=a=b\n"
        "no equals sign here\n"
        " spaced=kept\n"
        "lines=one\\ntwo\n"
        "plain=again\n");
    EXPECT_EQ(t.entries.count("# comment"), 0u);
    EXPECT_EQ(t.entries.at("plain"), "value");
    EXPECT_EQ(t.entries.at("two"), "a=b");
    // The pair of checks shows that the leading space belongs to the key: looking up the trimmed
    // name finds nothing.
    EXPECT_EQ(t.entries.count("spaced"), 0u);
    EXPECT_EQ(t.entries.at(" spaced"), "kept");
    EXPECT_EQ(t.entries.at("lines"), "one\ntwo");
    // "plain" kept its first value above, while the later line shows up here and nowhere else.
    EXPECT_EQ(t.duplicates, std::vector<std::string>{"plain"});
}

TEST(LanguageTables, ParseWithoutDuplicatesAndHoldTheSameKeys) {
    const LanguageTable& en = languageTable("en");
    const LanguageTable& tr = languageTable("tr");
    // Without these two stops, a pair of missing files would agree with each other and pass
    // everything below.
    ASSERT_FALSE(en.entries.empty()) << "content/languages/en.txt is missing or empty";
    ASSERT_FALSE(tr.entries.empty()) << "content/languages/tr.txt is missing or empty";
    // front() is safe on an empty list because the message is built only when the expectation
    // fails, and then the list has an element.
    EXPECT_TRUE(en.duplicates.empty()) << "duplicate in en: " << en.duplicates.front();
    EXPECT_TRUE(tr.duplicates.empty()) << "duplicate in tr: " << tr.duplicates.front();
    for (const auto& [key, value] : en.entries)
        EXPECT_TRUE(tr.entries.contains(key)) << "\"" << key << "\" is in en but not in tr";
    // The second direction is needed because the first loop cannot notice a key that only the
    // Turkish table has.
    for (const auto& [key, value] : tr.entries)
        EXPECT_TRUE(en.entries.contains(key)) << "\"" << key << "\" is in tr but not in en";
}

TEST(LanguageTables, AreCleanTextFiles) {
    for (const std::string lang : kLanguages) {
        const std::string& text = languageFile(lang);
        EXPECT_TRUE(utf8Length(text).has_value()) << lang << ".txt is not valid UTF-8";
        // Searched in the raw text, since parseLanguageTable() removes the CR before an LF and the
        // table would no longer show it.
        EXPECT_EQ(text.find('\r'), std::string::npos) << lang << ".txt must use LF line ends";
        EXPECT_TRUE(text.ends_with('\n')) << lang << ".txt must end with a line break";
        // Values are checked after parsing, so a written \\n has already become a line break. A
        // key that stands twice is visited once here; duplicates are handled in the test above.
        for (const auto& [key, value] : languageTable(lang).entries) {
            // A key with stray spaces is a different key, so its lookup would come back empty.
            EXPECT_FALSE(key.empty()) << lang;
            EXPECT_EQ(key.find_first_of(" \t"), std::string::npos) << lang << ": \"" << key << "\"";
            EXPECT_FALSE(value.empty()) << lang << ": " << key;
            // Screens show table values as they are: nothing would fill a placeholder.
            EXPECT_EQ(value.find_first_of("{}"), std::string::npos) << lang << ": " << key;
        }
    }
}

TEST(LanguageTables, HoldEveryKeyThatCodeAsksFor) {
    // Starts with keys that are not in any of the four lists. The set then merges the lists, so a
    // key named in two of them is reported once per language.
    std::set<std::string> required{"erkek", "kadin", "dilekne"};
    for (const auto& keys : {signKeys(), suggestionKeys(), screenKeys(), buttonKeys()})
        required.insert(keys.begin(), keys.end());
    for (const std::string lang : kLanguages) {
        for (const auto& key : required)
            EXPECT_TRUE(languageTable(lang).entries.contains(key)) << lang << " lacks " << key;
    }
}

TEST(LanguageTables, TranslatorKeysAreFoundAnywhereInAScreen) {
    // The second translator sits inside a child object, and the Label has a "key" field as well. A
    // search of the top level alone would miss "b", and one that ignored the type would pick up
    // the label's field.
    const json scene = json::parse(R"({
        "objects": [
            {"name": "title", "components": [{"type": "TextTranslator", "fields": {"key": "a"}}]},
            {"name": "panel", "children": [{"name": "hint", "components": [
                {"type": "RichTextTranslator", "fields": {"key": "b"}},
                {"type": "Label", "fields": {"key": "not a translation"}}]}]}
        ]})");
    std::set<std::string> keys;
    collectTranslatorKeys(scene, keys);
    EXPECT_EQ(keys, (std::set<std::string>{"a", "b"}));
}

TEST(LanguageTables, HoldEveryKeyThatAScreenNames) {
    const fs::path scenes = kSourceDir / "scenes";
    std::vector<fs::path> files;
    // The directory is tested first because the iterator throws on a path that does not exist.
    // Having no screens leads to a skip, not a failure.
    if (fs::is_directory(scenes)) {
        // Looks at the files directly in scenes/ and does not enter its subfolders.
        for (const auto& entry : fs::directory_iterator(scenes))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (files.empty()) GTEST_SKIP() << "no screen files yet";
    for (const auto& path : files) {
        const json scene = json::parse(readFile(path), nullptr, false);
        if (scene.is_discarded()) {
            // Records the failure and goes on, so one broken file does not hide missing keys in
            // the others.
            ADD_FAILURE() << path << " is not valid JSON";
            continue;
        }
        std::set<std::string> keys;
        collectTranslatorKeys(scene, keys);
        for (const std::string lang : kLanguages) {
            for (const auto& key : keys) {
                EXPECT_TRUE(languageTable(lang).entries.contains(key))
                    << path.filename() << " names \"" << key << "\", missing in " << lang;
            }
        }
    }
}

// Objects of a screen file whose widget shows a fixed text with a letter in it (figures and
// dots are the same in both languages) and that carry no translator: they stay in the
// language they were written in whatever the user chose.
void collectUntranslated(const json& node, const std::string& path, std::vector<std::string>& out) {
    // Called with the lists of a screen as well as with single objects. A list adds nothing to the
    // path, so the reported place is made of object names alone.
    if (node.is_array()) {
        for (const auto& child : node) collectUntranslated(child, path, out);
        return;
    }
    if (!node.is_object()) return;
    // An object without a "name" goes by its "use" value, and one with neither passes its parent's
    // path on to its children.
    const std::string name = node.value("name", node.value("use", std::string{}));
    const std::string here = name.empty() ? path : path + "/" + name;
    if (const auto w = node.find("widget"); w != node.end() && w->is_object()) {
        // The placeholder is consulted only when there is no "text" member; a "text" that is
        // present but empty does not fall back to it.
        const std::string text = w->value("text", w->value("placeholder", std::string{}));
        // Bytes from 0x80 on are counted as letters because they belong to characters such as ü.
        // The cast is required: isalpha is undefined for negative values, which a plain char may
        // hold.
        const bool letters = std::any_of(text.begin(), text.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) ||
                   static_cast<unsigned char>(c) >= 0x80;
        });
        std::set<std::string> keys;
        // Passes the object's own components only, so a translator on a child does not excuse the
        // text of its parent.
        collectTranslatorKeys(node.value("components", json::array()), keys);
        if (letters && keys.empty()) out.push_back(here + " \"" + text + "\"");
    }
    // "objects" is the list at the top of a screen and "children" the one inside an object. Both
    // are followed with the extended path.
    for (const char* list : {"objects", "children"})
        if (const auto c = node.find(list); c != node.end()) collectUntranslated(*c, here, out);
}

TEST(LanguageTables, TheBattleScreenShowsNoTextOutsideThem) {
    // Parsed with exceptions on, unlike the loop over all screens: this one screen has to exist,
    // and a missing or malformed file makes the test fail.
    const json scene = json::parse(readFile(kSourceDir / "scenes/savas.json"));
    std::vector<std::string> untranslated;
    collectUntranslated(scene, "", untranslated);
    EXPECT_EQ(untranslated, std::vector<std::string>{});

    // Proves that the collector can find something, so the empty result above means more than
    // silence. "Süre" has letters and no translator, "30" has no letters, and "Fire" has a
    // translator; only the first may be reported.
    const json sample = json::parse(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Title", "widget": {"type": "label", "text": "Süre"}},
        {"name": "Count", "widget": {"type": "label", "text": "30"}},
        {"name": "Fire", "widget": {"type": "touch", "name": "Fire", "text": "Fire"},
         "components": [{"type": "TextTranslator", "fields": {"key": "battle_fire"}}]}]}]})");
    // The collector appends, so results of the first call have to be cleared away.
    untranslated.clear();
    collectUntranslated(sample, "", untranslated);
    EXPECT_EQ(untranslated, std::vector<std::string>{"/Canvas/Title \"Süre\""});
}

TEST(LanguageTables, FitWhereScreensPutThem) {
    for (const std::string lang : kLanguages) {
        // at() on these entries throws for an absent key. The loops below ask contains() first and
        // leave missing keys to HoldEveryKeyThatCodeAsksFor.
        const auto& entries = languageTable(lang).entries;
        // The main menu shows this value, the name and "?" joined without a separator.
        EXPECT_TRUE(entries.at("dilekne").ends_with(' ')) << lang;
        for (const auto& key : buttonKeys()) {
            if (entries.contains(key)) {
                EXPECT_LE(length(entries.at(key)), kButtonLimit) << lang << ": " << key;
            }
        }
        // Created anew for each language, so a suggestion may read the same in English and Turkish
        // but not twice within one of them.
        std::set<std::string> seen;
        for (const auto& key : suggestionKeys()) {
            if (!entries.contains(key)) continue;
            const std::string& text = entries.at(key);
            EXPECT_LE(length(text), 24u) << lang << ": " << key << " is long for a wish field";
            EXPECT_TRUE(seen.insert(text).second) << lang << ": " << key << " repeats " << text;
        }
        // Two signs with the same translation could not be told apart by the user, and this would
        // catch a line copied without changing its value.
        std::set<std::string> signs;
        for (const auto& key : signKeys()) {
            if (entries.contains(key)) {
                EXPECT_TRUE(signs.insert(entries.at(key)).second) << lang << ": " << key;
            }
        }
    }
}

// =============================================================================================
// Content tables.

TEST(ContentTables, HaveTheRowCountsOfTheirFeatures) {
    // Row counts are kept per language because they may differ: the quiz has 25 English and 56
    // Turkish questions. Adding or removing a row means changing the number below as well.
    struct Count {
        const char* file;
        std::size_t en;
        std::size_t tr;
    };
    const Count counts[] = {
        {"love/questions.json", 50, 50},  {"love/readings.json", 20, 20},
        {"quiz/questions.json", 25, 56},  {"quiz/readings.json", 20, 20},
        {"puzzle/readings.json", 20, 20}, {"luck/readings.json", 21, 21},
        {"daily/messages.json", 30, 30},  {"daily/readings.json", 30, 30},
        {"angel/cards.json", 20, 20},
    };
    for (const auto& c : counts) {
        const json& t = table(c.file);
        // Stops here when a table is unusable, because the size and row counts that follow would
        // say nothing helpful about it.
        ASSERT_TRUE(t.is_object()) << c.file << " is missing or not a JSON object";
        EXPECT_EQ(t.size(), 2u) << c.file << " must hold exactly \"en\" and \"tr\"";
        EXPECT_EQ(rows(c.file, "en").size(), c.en) << c.file << " en";
        EXPECT_EQ(rows(c.file, "tr").size(), c.tr) << c.file << " tr";
    }
}

TEST(ContentTables, TextsAreCleanUtf8WithoutStraySpaces) {
    for (const auto& [where, text] : allContentTexts()) {
        EXPECT_TRUE(utf8Length(text).has_value()) << where << " is not valid UTF-8";
        EXPECT_FALSE(text.empty()) << where;
        EXPECT_EQ(text.find_first_of("\r\t"), std::string::npos) << where;
        // front() and back() are undefined on an empty string, so the loop moves on after the
        // failure has been recorded above.
        if (text.empty()) continue;
        EXPECT_NE(text.front(), ' ') << where;
        EXPECT_NE(text.back(), ' ') << where;
        // A space before a punctuation mark often remains when a placeholder or word is taken out
        // of a sentence; a double space comes about in the same way.
        for (const std::string bad : {"  ", " .", " ,", " ;", " !"})
            EXPECT_EQ(text.find(bad), std::string::npos) << where << " holds \"" << bad << "\"";
    }
}

TEST(ContentTables, PlainTextRowsAreStrings) {
    for (const auto& rule : templateRules()) {
        for (const std::string lang : kLanguages) {
            const json& r = rows(rule.file, lang);
            // Other tests skip a row that is not a string or treat it as empty. This is the place
            // where such a row is reported.
            for (std::size_t i = 0; i < r.size(); ++i)
                EXPECT_TRUE(r[i].is_string()) << rule.file << " " << lang << " row " << i + 1;
        }
    }
}

TEST(Templates, UseOnlyTheirPlaceholdersInTheirCounts) {
    for (const auto& rule : templateRules()) {
        for (const std::string lang : kLanguages) {
            const json& r = rows(rule.file, lang);
            for (std::size_t i = 0; i < r.size(); ++i) {
                // Row types are reported by PlainTextRowsAreStrings; converting another type here
                // would throw.
                if (!r[i].is_string()) continue;
                const std::string text = r[i].get<std::string>();
                const std::string where =
                    std::string(rule.file) + " " + lang + " row " + std::to_string(i + 1);
                const Template t = parseTemplate(text);
                // The counts of a template that broke off halfway would be misleading, so nothing
                // more is checked after an error.
                ASSERT_TRUE(t.error.empty()) << where << ": " << t.error;
                // Two loops are needed. This one finds placeholders that the rule does not know;
                // the next one goes through the rule and so also notices those that are absent,
                // with a count of 0.
                for (const auto& [placeholder, count] : t.counts)
                    EXPECT_TRUE(rule.placeholders.contains(placeholder))
                        << where << " may not use " << placeholder;
                for (const auto& [placeholder, range] : rule.placeholders) {
                    const int n = countOf(t, placeholder);
                    EXPECT_GE(n, range.min) << where << ": " << placeholder;
                    EXPECT_LE(n, range.max) << where << ": " << placeholder;
                }
                // "A {name} b {wish}." has five pieces: three runs of fixed text and two
                // placeholders. That is just enough for a puzzle reading, whose range is 5 to 9.
                if (rule.pieces) {
                    EXPECT_GE(t.pieces.size(), static_cast<std::size_t>(rule.pieces->min)) << where;
                    EXPECT_LE(t.pieces.size(), static_cast<std::size_t>(rule.pieces->max)) << where;
                }
                if (rule.fixedLength) {
                    EXPECT_GE(t.fixedLength, static_cast<std::size_t>(rule.fixedLength->min))
                        << where;
                    EXPECT_LE(t.fixedLength, static_cast<std::size_t>(rule.fixedLength->max))
                        << where;
                }
                // Filled by gluesToPlaceholder() before the message is put together, so the
                // failure shows the place in the text.
                std::string glued;
                EXPECT_FALSE(gluesToPlaceholder(text, &glued)) << where << ": \"" << glued << "\"";
            }
        }
    }
}

// People type their wish as a sentence as often as a noun ("I want a new car."), so readings
// quote it rather than read it as a noun ("your I want a new car. wish"). The one row whose
// wording is fixed keeps its form.
TEST(Templates, SetTheWishApartInQuotationMarks) {
    for (const auto& rule : templateRules()) {
        for (const std::string lang : kLanguages) {
            const json& r = rows(rule.file, lang);
            for (std::size_t i = 0; i < r.size(); ++i) {
                // i counts from 0 and the exempt row is number 13, in both languages.
                // FixedFormsOfParticularRows checks the wording of that row.
                if (std::string_view(rule.file) == "luck/readings.json" && i + 1 == 13) continue;
                const std::string text = r[i].is_string() ? r[i].get<std::string>() : "";
                for (std::size_t at = text.find("{wish}"); at != std::string::npos;
                     at = text.find("{wish}", at + 1)) {
                    // Both marks have to touch the placeholder directly, and straight quotation
                    // marks do not count. The 6 is the length of "{wish}".
                    EXPECT_TRUE(text.substr(0, at).ends_with(kOpenQuote) &&
                                text.substr(at + 6).starts_with(kCloseQuote))
                        << rule.file << " " << lang << " row " << i + 1 << ": "
                        << text.substr(at > 30 ? at - 30 : 0, 50);
                }
            }
        }
    }
}

// Two or more punctuation marks in a row, quotation marks aside; an ellipsis is one mark.
std::optional<std::string> doubledPunctuation(std::string text) {
    // Quotation marks go first because they would separate marks that a reader sees side by side:
    // a wish ending in "exam." inside quotation marks and followed by a full stop becomes
    // "exam..". Each pass erases one mark, so the search can start over and still end.
    for (const std::string& quote : {kOpenQuote, kCloseQuote}) {
        for (std::size_t at = text.find(quote); at != std::string::npos; at = text.find(quote))
            text.erase(at, quote.size());
    }
    static const std::string marks = ".,;:!?";
    for (std::size_t at = text.find_first_of(marks); at != std::string::npos;) {
        // A run that reaches the end of the text gives npos, which min() turns into the size. The
        // next search then starts at the end, finds nothing and finishes the loop.
        const std::size_t end = std::min(text.find_first_not_of(marks, at), text.size());
        const std::string run = text.substr(at, end - at);
        // Exactly three full stops pass; "..", "...." and "?!" are all reported. The excerpt
        // begins up to 20 bytes before the run.
        if (run.size() > 1 && run != "...") return text.substr(at > 20 ? at - 20 : 0, 30);
        at = text.find_first_of(marks, end);
    }
    return std::nullopt;
}

// What the user sees: every template filled with a wish typed as a sentence, a question or a
// bare phrase, and with names of front and back vowels, reads without doubled punctuation,
// empty quotation marks or a placeholder left over.
TEST(Templates, ReadCleanlyWithTheWishesPeopleType) {
    // The words belong to a language, so that Turkish templates are filled with Turkish names and
    // wishes.
    struct Words {
        const char* lang;
        std::vector<std::string> names;
        std::vector<std::string> wishes;
    };
    // The wishes come with a full stop, with no closing mark and as a question. Each row is thus
    // tried with the different endings that can meet the punctuation after its placeholder.
    const Words words[] = {
        {"en",
         {"Anna", "Oliver", "Ümit"},
         {"I want to pass my exam.", "I want to pass my exam", "Will I pass my exam?"}},
        {"tr",
         {"Ayşe", "Oğuz", "Işıl", "Ümit"},
         {"Sınavımı geçmek istiyorum.", "Sınavımı geçmek istiyorum", "Sınavı geçecek miyim?"}},
    };
    for (const auto& rule : templateRules()) {
        for (const auto& w : words) {
            const json& r = rows(rule.file, w.lang);
            for (std::size_t i = 0; i < r.size(); ++i) {
                const std::string where =
                    std::string(rule.file) + " " + w.lang + " row " + std::to_string(i + 1);
                const std::string text = r[i].is_string() ? r[i].get<std::string>() : "";
                for (std::size_t n = 0; n < w.names.size(); ++n) {
                    const std::string& name = w.names[n];
                    // Takes the next name in the list and wraps at the end, so the partner differs
                    // from the user. With three English names, "Ümit" is paired with "Anna".
                    const std::string& partner = w.names[(n + 1) % w.names.size()];
                    for (const auto& wish : w.wishes) {
                        // Uses the app's own fillTemplate() rather than the parser of this test,
                        // so what is checked is the text a user gets. The names are passed without
                        // braces.
                        const std::string filled = zuvo::fillTemplate(
                            text, {{"name", name}, {"partner", partner}, {"wish", wish}});
                        // None of the sample names and wishes contains a brace, so one that is
                        // left over has to come from the template.
                        EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << where;
                        EXPECT_EQ(filled.find(kOpenQuote + kCloseQuote), std::string::npos)
                            << where;
                        const auto doubled = doubledPunctuation(filled);
                        EXPECT_FALSE(doubled) << where << " with \"" << wish << "\": \""
                                              << doubled.value_or("") << "\"";
                    }
                }
            }
        }
    }
}

TEST(Templates, FixedFormsOfParticularRows) {
    // A row is its prefix, then a middle, then its suffix; `middle` says what the middle holds.
    enum Middle { kFixedText, kHoldsWish, kFixedWishFixed };
    // Rows count from 1. Prefix and suffix are compared with the unfilled template, so they
    // contain placeholders just as the file does.
    struct Form {
        const char* file;
        const char* lang;
        std::size_t row;
        const char* prefix;
        Middle middle;
        const char* suffix;
    };
    // An empty suffix, as in the quiz row, matches any ending and leaves the whole remainder to
    // the middle.
    const Form forms[] = {
        {"love/readings.json", "tr", 6,
         "{partner} & {name} gerçekten mükemmel ikili görünüyor. Uyumunuz harika. {partner} için "
         "değişim ve gelişim çok önemli {name}",
         kFixedText, "{name}. Tüm güzellikler seninle olsun."},
        {"love/readings.json", "en", 6,
         "{partner} & {name} looks really the perfect duo. Your harmony is great. {name}, Change "
         "and development is very important for {partner}",
         kFixedText, "{name}. All the beauties with you."},
        {"quiz/readings.json", "en", 4,
         "You quickly answered questions that most people couldn't answer or thought a lot. "
         "Congratulations {name}",
         kFixedWishFixed, ""},
        {"puzzle/readings.json", "tr", 12, "İnsan hayal ettiği müddetçe yaşar {name}", kHoldsWish,
         ". Bir başka dileğinde görüşmek üzere. Zuvo hep seninle."},
        {"puzzle/readings.json", "en", 12, "People live as long as they imagine {name}", kHoldsWish,
         ". See you in another wish. Zuvo is always with you."},
        {"luck/readings.json", "tr", 13,
         "Dilek puanına bakmadan önce bu yazdığımı okumanı istiyorum {name}", kFixedText,
         "{wish} dileğini gerçekleştirmek daha kolay olacaktır bunu kendine uzak görmemelisin "
         "{name}. Görüşmek üzere. Zuvo hep seninle."},
        {"luck/readings.json", "en", 13,
         "I want you to read this before looking at your wish score {name}", kFixedText,
         "{wish} wish, you should not see it away from yourself {name}. See you. Zuvo is always "
         "with you."},
    };
    for (const auto& f : forms) {
        const std::string where =
            std::string(f.file) + " " + f.lang + " row " + std::to_string(f.row);
        const std::string text = rowText(f.file, f.lang, f.row);
        // Both matches have to hold before the middle is cut out by length; otherwise the cut
        // would fall in the wrong place.
        ASSERT_TRUE(text.starts_with(f.prefix)) << where << " opens otherwise:\n" << text;
        ASSERT_TRUE(text.ends_with(f.suffix)) << where << " closes otherwise:\n" << text;
        const std::size_t prefixLen = std::string_view(f.prefix).size();
        const std::size_t suffixLen = std::string_view(f.suffix).size();
        // In a short text the prefix and suffix could match and still overlap. The subtraction
        // below would then wrap around to a huge length.
        ASSERT_GE(text.size(), prefixLen + suffixLen) << where;
        const Template middle =
            parseTemplate(text.substr(prefixLen, text.size() - prefixLen - suffixLen));
        ASSERT_TRUE(middle.error.empty()) << where;
        switch (f.middle) {
            case kFixedText:
                // One piece means a single run of fixed text or a lone placeholder, so the check
                // that follows has to rule out the second case.
                EXPECT_EQ(middle.pieces.size(), 1u) << where << ": one fixed fragment between";
                // EXPECT_EQ lets the test continue after a failure, so the list may be empty at
                // this point.
                if (!middle.pieces.empty()) {
                    EXPECT_FALSE(isPlaceholder(middle.pieces[0])) << where;
                }
                break;
            case kHoldsWish:
                EXPECT_GE(countOf(middle, "{wish}"), 1) << where << ": the advice holds the wish";
                break;
            case kFixedWishFixed:
                // An ASSERT, because the three lines below index the pieces directly.
                ASSERT_EQ(middle.pieces.size(), 3u) << where;
                EXPECT_FALSE(isPlaceholder(middle.pieces[0])) << where;
                EXPECT_EQ(middle.pieces[1], "{wish}") << where;
                EXPECT_FALSE(isPlaceholder(middle.pieces[2])) << where;
                break;
        }
    }
}

TEST(LoveQuestions, QuotedRowsStandAsWritten) {
    struct Quote {
        std::size_t row;
        const char* tr;
        const char* en;
    };
    // Each text has to match to the letter. rowText() returns an empty string for a row that is
    // gone, so a shortened table fails here too.
    const Quote quotes[] = {
        {4, "Mesafelere rağmen aşk yaşanır mı?", "Is there love despite the distance?"},
        {9, "Aşkta merhamet olmalı mı?", "Should there be mercy in love?"},
        {25, "Sen de kadere inanır mısın?", "Do you believe in fate?"},
        {34, "Beni hiç merak ettin mi?", "Have you ever wondered about me?"},
    };
    for (const auto& q : quotes) {
        EXPECT_EQ(rowText("love/questions.json", "tr", q.row), q.tr) << "row " << q.row;
        EXPECT_EQ(rowText("love/questions.json", "en", q.row), q.en) << "row " << q.row;
    }
}

TEST(DailyMessages, AreOpeningNameThenFullStopOrClosing) {
    for (const std::string lang : kLanguages) {
        const json& r = rows("daily/messages.json", lang);
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string text = r[i].is_string() ? r[i].get<std::string>() : "";
            const std::size_t at = text.find("{name}");
            // The position is used in the next two checks, so the test cannot go on without it.
            ASSERT_NE(at, std::string::npos) << lang << " row " << i + 1;
            EXPECT_GT(at, 0u) << lang << " row " << i + 1 << " needs an opening";
            // at + 6 is the first byte after "{name}". When the row ends with the name, substr()
            // gives an empty string instead of throwing, and the comparison fails as wanted.
            EXPECT_EQ(text.substr(at + 6, 1), ".") << lang << " row " << i + 1;
        }
    }
    // Three rows are pinned in full: the first has the name at its end, the other two go on with a
    // closing sentence after it.
    EXPECT_EQ(rowText("daily/messages.json", "en", 1),
              "You work hard for your dreams. You will achieve a lot in a short time {name}.");
    EXPECT_EQ(rowText("daily/messages.json", "en", 2),
              "Continue believing that everything will be alright {name}. Fight believing that "
              "everything will be alright.");
    EXPECT_EQ(rowText("daily/messages.json", "tr", 2),
              "Her şeyin düzeleceğine inanarak devam et {name}. Her şeyin düzeleceğine inanarak "
              "mücadele et.");
}

TEST(DailyReadings, ManyOpenWithTheWizardsGreeting) {
    // Compared with the raw rows, so the placeholder is part of the greeting and a row with a name
    // typed in does not count.
    const std::pair<const char*, const char*> greetings[] = {{"en", "Hello {name}"},
                                                             {"tr", "Merhaba {name}"}};
    for (const auto& [lang, greeting] : greetings) {
        const json& r = rows("daily/readings.json", lang);
        const auto opening = std::count_if(r.begin(), r.end(), [&](const json& row) {
            return row.is_string() && row.get<std::string>().starts_with(greeting);
        });
        // At least a third of the rows have to open this way. Multiplying avoids the rounding of a
        // division: of 30 rows 10 are enough, since 10 x 3 >= 30.
        EXPECT_GE(opening * 3, static_cast<long>(r.size())) << lang << ": " << opening;
    }
}

TEST(Readings, EndWithTheirClosingFormulasAndSignatures) {
    // signed_rows lists rows counted from 1 and applies to both languages, so a translation has to
    // carry the signature in the same rows as its counterpart.
    struct Closing {
        const char* file;
        std::set<std::size_t> signed_rows;
    };
    const Closing closings[] = {
        {"puzzle/readings.json", {3, 5, 12, 15, 17, 18, 19, 20}},
        {"luck/readings.json", {13}},
    };
    // The Turkish and English wording have to match the ends of the texts byte for byte;
    // closingSentence() and the checks below all rely on it.
    const std::map<std::string, std::string> signature{{"tr", "Zuvo hep seninle."},
                                                       {"en", "Zuvo is always with you."}};
    // Farewells that a closing formula contains; each reading's closing sentence holds one.
    const std::map<std::string, std::vector<std::string>> farewells{
        {"tr", {"görüşmek üzere", "Görüşmek üzere", "hoşça kal", "Hoşça kal"}},
        {"en", {"See you", "see you", "Farewell", "farewell", "Goodbye", "goodbye"}}};
    for (const auto& c : closings) {
        for (const std::string lang : kLanguages) {
            const json& r = rows(c.file, lang);
            for (std::size_t row = 1; row <= r.size(); ++row) {
                const std::string where =
                    std::string(c.file) + " " + lang + " row " + std::to_string(row);
                const std::string text = rowText(c.file, lang, row);
                // The signature is taken off first, or it would itself be the last sentence.
                // "Görüşmek üzere. Zuvo hep seninle." thus yields the farewell "Görüşmek üzere.".
                const std::string last = closingSentence(text, signature.at(lang));
                EXPECT_TRUE(std::any_of(
                    farewells.at(lang).begin(), farewells.at(lang).end(),
                    [&](const std::string& f) { return last.find(f) != std::string::npos; }))
                    << where << " ends without a farewell: " << last;
                const bool isSigned = text.ends_with(" " + signature.at(lang));
                // Works in both directions: a listed row without the signature fails, and so does
                // an unlisted row that has it.
                EXPECT_EQ(isSigned, c.signed_rows.contains(row))
                    << where << (isSigned ? " must not end" : " must end") << " with the signature";
                // The check above looks at the end of the text. For unsigned rows this one also
                // rules the signature out in the middle.
                if (!c.signed_rows.contains(row)) {
                    EXPECT_EQ(text.find(signature.at(lang)), std::string::npos) << where;
                }
            }
        }
    }
}

// =============================================================================================
// The quiz judges an answer by finding the row whose text equals the question on screen, and
// takes the right letter from the answer key for that row number.

TEST(QuizQuestions, RowsHaveFourDistinctOptionsAndUniqueQuestions) {
    for (const std::string lang : kLanguages) {
        const json& r = rows("quiz/questions.json", lang);
        // Rows are found by their question text, so two equal questions in a language could not be
        // told apart and one might be judged by the other's letter.
        std::set<std::string> questions;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string where = lang + " row " + std::to_string(i + 1);
            // Tests each member before it is read with [], which on a const object requires the
            // key to exist.
            ASSERT_TRUE(r[i].is_object() && r[i].contains("question") &&
                        r[i]["question"].is_string() && r[i].contains("options") &&
                        r[i]["options"].is_array())
                << where << " must be {\"question\": ..., \"options\": [...]}";
            EXPECT_EQ(r[i].size(), 2u) << where;
            const std::string q = r[i]["question"].get<std::string>();
            EXPECT_TRUE(questions.insert(q).second) << where << " repeats \"" << q << "\"";
            const json& options = r[i]["options"];
            // Four options, one for each of the letters A to D that the answer key uses.
            ASSERT_EQ(options.size(), 4u) << where;
            std::set<std::string> distinct;
            for (const auto& o : options) {
                ASSERT_TRUE(o.is_string()) << where;
                distinct.insert(o.get<std::string>());
            }
            // With two equal options a right answer would be marked wrong when the user taps the
            // twin.
            EXPECT_EQ(distinct.size(), 4u) << where << " has two equal options";
            EXPECT_EQ(q.find_first_of("{}"), std::string::npos) << where;
        }
    }
}

TEST(QuizQuestions, QuotedRowsStandAsWrittenAtTheirLetters) {
    struct Quote {
        const char* lang;
        std::size_t row;
        const char* question;
        std::vector<std::string> options;
    };
    // The order of the options is checked along with the wording, because the answer key names
    // positions. "3600" stands second in both rows that have it, matching the letter B at places 4
    // and 8 of the key.
    const Quote quotes[] = {
        {"tr", 8, "Bir Saat Kaç Saniyedir?", {"7200", "3600", "4800", "2400"}},
        {"tr", 12, "Barometre Neyi Ölçer?", {"Basınç", "Isı", "Yükseklik", "Hacim"}},
        {"en", 4, "How many seconds is an hour?", {"7200", "3600", "2000", "5000"}},
        {"en", 24, "300 / 2 + 23", {"193", "183", "173", "163"}},
    };
    for (const auto& q : quotes) {
        const json& r = rows("quiz/questions.json", q.lang);
        // Guards the index q.row - 1 used below.
        ASSERT_GE(r.size(), q.row) << q.lang;
        EXPECT_EQ(r[q.row - 1].value("question", ""), q.question) << q.lang << " " << q.row;
        EXPECT_EQ(r[q.row - 1].value("options", std::vector<std::string>{}), q.options)
            << q.lang << " " << q.row;
    }
}

TEST(QuizQuestions, SumsAreRightAtTheLetterOfTheAnswerKey) {
    // One letter for each of the 56 Turkish questions. The English table is shorter and uses the
    // first 25 letters of the same key, so inserting a row in either language shifts the letters
    // of all rows after it.
    ASSERT_EQ(kAnswerKey.size(), 56u);
    for (const std::string lang : kLanguages) {
        const json& r = rows("quiz/questions.json", lang);
        ASSERT_LE(r.size(), kAnswerKey.size()) << lang;
        int sums = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const auto value = evaluateSum(r[i].value("question", ""));
            // Questions in words have no value to compute, so their letters cannot be confirmed
            // here.
            if (!value) continue;
            ++sums;
            const std::string where = lang + " row " + std::to_string(i + 1);
            const auto options = r[i].value("options", std::vector<std::string>{});
            ASSERT_EQ(options.size(), 4u) << where;
            // Turns a letter into an index: A becomes 0 and D becomes 3.
            const std::size_t right = static_cast<std::size_t>(kAnswerKey[i] - 'A');
            for (std::size_t o = 0; o < 4; ++o) {
                const bool matches = options[o] == std::to_string(*value);
                // Comparing two truth values checks both sides at once: the result has to stand at
                // the key's letter and must not appear at any other.
                EXPECT_EQ(matches, o == right)
                    << where << ": " << *value << " belongs at " << kAnswerKey[i] << ", option "
                    << static_cast<char>('A' + o) << " is " << options[o];
            }
        }
        // Without this, a change in wording that evaluateSum() does not recognise would leave the
        // test passing with nothing checked.
        EXPECT_GT(sums, 0) << lang << ": no sum was recognised, so none was checked";
    }
}

TEST(QuizQuestions, SumReaderUnderstandsTheQuestionForms) {
    // The two sums with 2, 3 and 4 differ only in the parentheses and separate 14 from 20, which
    // shows the precedence. The last three have to be refused: a division with a remainder, a
    // question in words and a bare number.
    const std::pair<const char*, std::optional<long>> cases[] = {
        {"300 / 2 + 23", 173},
        {"9 x 8 Kaç Eder?", 72},
        {"100 - 37 Kaç Eder?", 63},
        {"2 + 3 x 4", 14},
        {"(2 + 3) x 4", 20},
        {"7 / 2", std::nullopt},
        {"Bir Saat Kaç Saniyedir?", std::nullopt},
        {"1492", std::nullopt},
    };
    // Comparing optionals also covers the refused cases, where both sides have to be empty.
    for (const auto& [text, expected] : cases) EXPECT_EQ(evaluateSum(text), expected) << text;
}

TEST(AngelCards, HaveATitleAndAMessage) {
    for (const std::string lang : kLanguages) {
        const json& r = rows("angel/cards.json", lang);
        std::set<std::string> titles;
        for (std::size_t i = 0; i < r.size(); ++i) {
            const std::string where = lang + " card " + std::to_string(i + 1);
            // The size check allows no third member, and the type checks make the reads below
            // valid. An ASSERT is used because those reads depend on it.
            ASSERT_TRUE(r[i].is_object() && r[i].size() == 2 && r[i].contains("title") &&
                        r[i]["title"].is_string() && r[i].contains("message") &&
                        r[i]["message"].is_string())
                << where << " must be {\"title\": ..., \"message\": ...}";
            const std::string title = r[i]["title"].get<std::string>();
            // Titles are compared within one language, since the set is created again for the
            // next.
            EXPECT_TRUE(titles.insert(title).second) << where << " repeats " << title;
            // The limit of 24 is in characters, so accented letters do not shorten what a title
            // may hold.
            EXPECT_LE(length(title), 24u) << where;
            // A card is scene content: nothing fills a placeholder in it.
            EXPECT_EQ(r[i]["message"].get<std::string>().find_first_of("{}"), std::string::npos)
                << where;
        }
    }
}
