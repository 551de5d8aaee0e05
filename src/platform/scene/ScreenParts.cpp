/*
 * Turns a place of use into one plain JSON object. The part is read and parsed, its texts and keys
 * are filled from the vars, and only then are the remaining keys of the place of use merged over
 * it. Vars travels by reference through the recursion and collects the names that were met, which
 * lets placePart refuse a var the part does not mention.
 */
#include "platform/scene/ScreenParts.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/resources/Resources.h"

namespace zuvo {

using nlohmann::json;

namespace {

constexpr std::string_view kPrefix = "parts/";

struct Vars {
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> used;
};

Vars readVars(const json& use) {
    Vars vars;
    auto it = use.find("vars");
    if (it == use.end()) return vars;
    if (!it->is_object()) throw std::runtime_error("vars must be an object");
    for (auto& [name, value] : it->items()) {
        if (value.is_string())
            vars.values[name] = value.get<std::string>();
        else if (value.is_number())
            vars.values[name] = value.dump();
        else
            throw std::runtime_error("vars: '" + name + "' must be a text or a number");
    }
    return vars;
}

// Filled-in values go straight to the output and are not searched again, so a value that itself
// holds "{n}" cannot cause a loop.
std::string fill(std::string_view text, Vars& vars) {
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        auto open = text.find('{', from);
        auto close = open == std::string_view::npos ? open : text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        auto it = vars.values.find(text.substr(open + 1, close - open - 1));
        // For an unknown name only the text up to and including the brace is copied, and the
        // search resumes right behind it. An inner placeholder is therefore still found: "{a{n}}"
        // with n = 2 gives "{a2}".
        if (it == vars.values.end()) {
            out += text.substr(from, open + 1 - from);
            from = open + 1;
            continue;
        }
        vars.used.insert(it->first);
        out += text.substr(from, open - from);
        out += it->second;
        from = close + 1;
    }
    out += text.substr(from);
    return out;
}

json fillAll(const json& value, Vars& vars) {
    // A text stays a text: "{n}" with n = 2 becomes the text "2", not a number.
    if (value.is_string()) return fill(value.get<std::string>(), vars);
    if (value.is_array()) {
        json out = json::array();
        for (auto& v : value) out.push_back(fillAll(v, vars));
        return out;
    }
    if (!value.is_object()) return value;
    json out = json::object();
    for (auto& [key, v] : value.items()) out[fill(key, vars)] = fillAll(v, vars);
    return out;
}

}  // namespace

std::string partFile(const json& use) {
    const json& name = use["use"];
    // A value that is not a text is dumped; no such dump begins with the prefix, so it fails the
    // check below like a wrong name.
    std::string value = name.is_string() ? name.get<std::string>() : name.dump();
    std::string_view rest = value;
    if (!rest.starts_with(kPrefix) || rest.size() == kPrefix.size() ||
        rest.substr(kPrefix.size()).find('/') != std::string_view::npos)
        throw std::runtime_error("use: expected \"parts/<name>\", not " + name.dump());
    return "scenes/" + value + ".json";
}

json placePart(const json& use, const Resources& resources) {
    std::string file = partFile(use);
    auto text = resources.read(file);
    if (!text) throw std::runtime_error("part not found: " + file);
    json part = json::parse(*text, nullptr, false);
    if (part.is_discarded()) throw std::runtime_error(file + ": not a valid part file (JSON)");
    if (!part.is_object()) throw std::runtime_error(file + ": a part must be one object");

    Vars vars = readVars(use);
    json placed = fillAll(part, vars);
    for (auto& [name, value] : vars.values)
        if (!vars.used.contains(name))
            throw std::runtime_error("vars: " + file + " has no {" + name + "}");

    // The overrides are merged after filling, so a "{n}" written at the place of use stays as it
    // is. "use" and "vars" go first, or they would end up in the placed object.
    json overrides = use;
    overrides.erase("use");
    overrides.erase("vars");
    placed.merge_patch(overrides);
    return placed;
}

}  // namespace zuvo
