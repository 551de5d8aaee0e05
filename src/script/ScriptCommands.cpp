/*
 * Runs one script line, already split into words, against the harness. A single table gives each
 * command its argument limits, usage text, group, action and flags, and lookup, error messages and
 * the usage text are all drawn from it. The word count is checked before an action runs, so
 * actions read their words by index. A line that is written wrongly throws ScriptSyntax, while a
 * well-formed line whose action or expectation fails returns a text, and an empty text means
 * success. The expectations on the log and on events move cursors kept in ScriptState, so a script
 * must list them in the order in which things happened.
 */
#include "script/ScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StdCompat.h"
#include "platform/services/Reachability.h"
#include "platform/services/ShareSheet.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

using nlohmann::json;
using Group = ScriptCommand::Group;

namespace {

// Far more frames than any scenario needs (over a day at 60 a second), so that a typing slip
// stops the script instead of running it until it is killed.
constexpr long kMostFrames = 10'000'000;
// A wait longer than a year of frames at 60 a second is a slip too; a wait of far more
// would never end (the clock stops moving long before), while a script that waits for a
// signal waits this long.
constexpr double kMostWaitFrames = 365.0 * 24 * 3600 * 60;

// Reads the whole word as a number or throws. The end pointer catches trailing characters as in
// "12abc", and the isfinite test is there because from_chars accepts "inf" and "nan". A leading
// space or plus sign is refused too.
double number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
        throw ScriptSyntax("not a number: " + s);
    return v;
}

// Reads the whole word as a decimal integer. "12.5" stops at the dot, short of the end, and is
// refused, as is an empty word.
long integer(const std::string& s) {
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Tested ahead of the general case so that a number with too many digits is not called "not a
    // whole number".
    if (ec == std::errc::result_out_of_range) throw ScriptSyntax("a whole number too large: " + s);
    if (ec != std::errc() || p != s.data() + s.size())
        throw ScriptSyntax("not a whole number: " + s);
    return v;
}

// Numbers for the store's 32-bit values and for counts, indexes and positions: one that does
// not fit is refused, never wrapped or rounded to infinity.
std::int32_t integer32(const std::string& s) {
    // Where long has 32 bits itself, integer() has already refused what does not fit, and the test
    // below never fires.
    const long v = integer(s);
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        throw ScriptSyntax("not a whole number from -2147483648 to 2147483647: " + s);
    return static_cast<std::int32_t>(v);
}

float number32(const std::string& s) {
    // Read as a double first so that 1e39, which a double holds but a float does not, can be
    // refused before the cast. A value too small for a float passes and becomes 0, which matters
    // to dt.
    const double v = number(s);
    if (std::abs(v) > std::numeric_limits<float>::max())
        throw ScriptSyntax("not a number a float can hold: " + s);
    return static_cast<float>(v);
}

// The two words are compared exactly, so "True" or "ON" is a syntax error.
bool boolean(const std::string& s, const char* yes, const char* no) {
    if (s == yes) return true;
    if (s == no) return false;
    throw ScriptSyntax(std::string("expected ") + yes + " or " + no + ", got " + s);
}

// A JSON value in the form scripts compare against.
std::string textOf(const json& v) {
    // Taken out directly, because dump() would put quotes around the text.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    // JSON keeps a double, in which a float of 0.1 reads 0.10000000149. Narrowing it gives back
    // the field's own value before it is formatted.
    if (v.is_number_float()) return formatNumber(v.get<float>());
    return v.dump();
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// "a, b and c"
std::string listed(const std::vector<std::string>& names, const char* last) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // `last` brings its own spaces. For three names the second gets ", " before it and the
        // third gets " and ", since there i + 1 equals the size; a single name gets no separator.
        if (i > 0) out += i + 1 == names.size() ? last : ", ";
        out += names[i];
    }
    return out;
}

// Writes straight to the store and runs no frame. The words are key, type and value, and a value
// that does not fit its type throws before the store is touched.
std::string setPref(ScriptState& s, const ScriptWords& w) {
    PreferenceStore& store = s.harness.store();
    if (w[2] == "int")
        store.setInt(w[1], integer32(w[3]));
    else if (w[2] == "float")
        store.setFloat(w[1], number32(w[3]));
    else if (w[2] == "text")
        store.setText(w[1], w[3]);
    else
        throw ScriptSyntax("pref type must be int, float or text");
    return {};
}

std::string expectPref(ScriptState& s, const ScriptWords& w) {
    const PrefValue* v = s.harness.store().find(w[1]);
    // Here "absent" asks for the key to be missing, not for a value of that text.
    if (w[2] == "absent") {
        if (v) return "expected pref " + w[1] + " absent, found " + inQuotes(prefText(*v));
    } else if (!v) {
        // The comparisons are made on the text that prefText gives, so the stored type itself is
        // not checked.
        return "expected pref " + w[1] + " = " + inQuotes(w[2]) + ", found it absent";
    } else if (prefText(*v) != w[2]) {
        return "expected pref " + w[1] + " = " + inQuotes(w[2]) + ", found " +
               inQuotes(prefText(*v));
    }
    return {};
}

std::string expectText(ScriptState& s, const ScriptWords& w) {
    std::string error;
    auto t = s.harness.text(w[1], &error);
    if (!t) return error;
    if (*t != w[2])
        return "expected text of " + w[1] + " = " + inQuotes(w[2]) + ", found " + inQuotes(*t);
    return {};
}

std::string expectActive(ScriptState& s, const ScriptWords& w) {
    // Parsed before the target is looked up, so a wrong word is a syntax error even when the
    // target does not exist.
    bool want = boolean(w[2], "true", "false");
    Target t = s.harness.resolve(w[1]);
    if (!t.object) return t.error;
    // Compares the state in the hierarchy, so an object that is switched on under a hidden parent
    // counts as not active, although a screen dump shows its own switch as true.
    if (t.object->activeInHierarchy() != want)
        return "expected " + w[1] + " active " + w[2] + ", found " + (want ? "false" : "true");
    return {};
}

std::string expectField(ScriptState& s, const ScriptWords& w) {
    std::string error;
    auto v = s.harness.field(w[1], &error);
    if (!v) return error;
    if (textOf(*v) != w[2])
        return "expected " + w[1] + " = " + inQuotes(w[2]) + ", found " + inQuotes(textOf(*v));
    return {};
}

// Searches forward from the cursor for a line equal to the whole text. Lines passed over on the
// way to a match are used up, and a failed search leaves the cursor where it was.
std::string expectLog(ScriptState& s, const ScriptWords& w) {
    // The cursor counts lines of the whole run, so that lines let go of keep it right.
    const auto& lines = log().lines();
    // Turns whole-run line numbers into indexes. With 100 lines dropped and 50 held, the held ones
    // are numbers 100 to 149; a cursor of 90 starts at 100, a match at number 120 is lines[20],
    // and the cursor moves to 121.
    const std::size_t first = log().dropped();
    for (std::size_t n = std::max(s.logCursor, first); n < first + lines.size(); ++n) {
        if (lines[n - first].text == w[1]) {
            s.logCursor = n + 1;
            return {};
        }
    }
    return "expected log line " + inQuotes(w[1]) + " since the previous expect-log, found none";
}

// Works like expectLog, except that the cursor is a plain index into the list of sent events.
std::string expectEvent(ScriptState& s, const ScriptWords& w) {
    const auto& sent = s.harness.analytics().sent();
    for (std::size_t i = s.eventCursor; i < sent.size(); ++i) {
        if (sent[i].name != w[1]) continue;
        // With a value given, an event of the right name but with another value, or none, is
        // passed over and the search goes on. Three words means that the optional value is there.
        if (w.size() == 3 && (!sent[i].value || formatNumber(*sent[i].value) != w[2])) continue;
        s.eventCursor = i + 1;
        return {};
    }
    return "expected event " + inQuotes(w[1]) + (w.size() == 3 ? " with value " + w[2] : "") +
           " since the previous expect-event, found none";
}

std::string advert(ScriptState& s, const ScriptWords& w) {
    if (w[1] == "close") return s.harness.closeAdvert();
    if (w[1] == "leave") return s.harness.leaveAdvert();
    if (w[1] == "fail-next") {
        // This only prepares the local advert service; no frame runs and nothing on the screen
        // changes yet.
        s.harness.local().adverts.failNextLoad();
        return {};
    }
    throw ScriptSyntax("advert takes close, leave or fail-next, got " + w[1]);
}

std::string shareSheet(ScriptState& s, const ScriptWords& w) {
    if (w[1] == "close") return s.harness.shareSheet(std::nullopt);
    auto target = shareTargetNamed(w[1]);
    // A name that is no share target at all is a mistake in the script and throws; a known target
    // that the open sheet does not offer is a failure the harness reports.
    if (!target)
        throw ScriptSyntax(
            "share-sheet takes copyText, copyLink, savePicture, openLink or close, got " + w[1]);
    return s.harness.shareSheet(*target);
}

std::string expectShareSheet(ScriptState& s, const ScriptWords& w) {
    bool want = boolean(w[1], "open", "closed");
    if (s.harness.local().shareSheet.isOpen() == want) return {};
    return std::string("expected the share sheet ") + (want ? "open" : "closed");
}

// What the device reports about its connection from now on; "system" gives the question back
// to the machine's own interfaces.
std::string network(ScriptState& s, const ScriptWords& w) {
    auto& reach = s.harness.local().reachability;
    // Taken care of first, because "system" is the lack of a set answer and not one of the values
    // that reachFromName is asked for.
    if (w[1] == "system") {
        reach.set.reset();
        return {};
    }
    auto set = reachFromName(w[1]);
    // Thrown before the assignment, so a wrong word leaves the earlier setting in force.
    if (!set) throw ScriptSyntax("network takes none, carrier, local or system, got " + w[1]);
    reach.set = *set;
    return {};
}

std::string expectAdvert(ScriptState& s, const ScriptWords& w) {
    bool want = boolean(w[2], "true", "false");
    // The banner is asked about separately, while interstitial and video are two kinds of the one
    // cover, so at most one of those two can be shown at a time.
    const LocalAdverts& adverts = s.harness.local().adverts;
    bool shown = false;
    if (w[1] == "banner")
        shown = adverts.bannerShown();
    else if (w[1] == "interstitial")
        shown = adverts.cover().kind == AdvertCover::Kind::Interstitial;
    else if (w[1] == "video")
        shown = adverts.cover().kind == AdvertCover::Kind::Video;
    else
        throw ScriptSyntax("expect-advert takes banner, interstitial or video, got " + w[1]);
    if (shown != want) return "expected the " + w[1] + (want ? " shown" : " not shown");
    return {};
}

// A list moved as the wheel moves it, after opening it if it is closed; it stops at its ends,
// so a large count goes to the end.
std::string scrollList(ScriptState& s, const ScriptWords& w) {
    constexpr long kMostRows = 1'000'000;
    // Clamped while still a long, so that the cast to int below cannot change the number:
    // 5000000000 becomes 1000000. A count that does not even fit a long is refused by integer().
    long rows = std::clamp(integer(w[2]), -kMostRows, kMostRows);
    // Without a window the hook is empty, and calling an empty std::function would throw.
    if (!s.hooks.scrollList) return "scroll needs a window (zuvo script --window)";
    Target t = s.harness.resolve(w[1]);
    if (!t.object) return t.error;
    if (!t.object->widgetAs<Dropdown>()) return w[1] + " is not a dropdown";
    if (!t.object->activeInHierarchy()) return w[1] + " is not shown";
    std::string error = s.hooks.scrollList(*t.object, static_cast<int>(rows));
    // The hook moves the list outside any frame, so one is run afterwards, as the harness does for
    // its own actions.
    if (error.empty()) s.harness.frames(1);
    return error;
}

std::string dump(ScriptState& s, const ScriptWords& w) {
    // Each branch fills `out`, and one write at the end serves them all. Text that is not valid
    // UTF-8 gets replacement characters there, where the JSON library would by default throw.
    json out;
    if (w[1] == "prefs") {
        out = json::object();
        for (auto& [k, v] : s.harness.store().snapshot()) out[k] = prefText(v);
    } else if (w[1] == "screen") {
        out = s.harness.screenDump();
    } else if (w[1] == "log") {
        out = json::array();
        // Covers the lines the log still holds; those it has dropped are gone from the dump as
        // well.
        for (auto& l : log().lines())
            out.push_back(
                {{"level", l.level == LogLevel::Error ? "error" : "info"}, {"text", l.text}});
    } else if (w[1] == "events") {
        out = json::array();
        for (auto& e : s.harness.analytics().sent()) {
            json j = {{"name", e.name}};
            if (e.value) j["value"] = *e.value;
            out.push_back(j);
        }
    } else {
        // Any other word is taken for a component class, so a misspelt "evnets" is answered with
        // "no component" and not with a syntax error.
        auto f = s.harness.fields(w[1]);
        if (!f) return "no component '" + w[1] + "' in the screen";
        out = *f;
    }
    // Flushed at once: whoever watches a long run sees each dump as it happens.
    s.out << out.dump(2, ' ', false, json::error_handler_t::replace) << std::endl;
    return {};
}

using W = const ScriptWords&;

// Built at the first call and unchanged afterwards, so the pointers that find() hands out stay
// valid. The order counts: scriptUsage joins neighbours of the same group, so a new command
// belongs next to the others of its group. An entry without flags has no special rights after a
// quit and needs no window.
const std::vector<ScriptCommand>& table() {
    static const std::vector<ScriptCommand> commands = {
        {"seed", 1, 1, "seed N", Group::Setup,
         [](ScriptState& s, W w) {
             // A negative number wraps to a large unsigned one, which is well defined and still
             // gives the same seed each time.
             auto seed = static_cast<std::uint64_t>(integer(w[1]));
             s.harness.engine().random().seed(seed);
             // The adverts have a seed of their own; setting both from one number lets one line
             // fix the two sources of chance.
             s.harness.local().adverts.seed(seed);
             return std::string{};
         }},
        {"dt", 1, 1, "dt SECONDS", Group::Setup,
         [](ScriptState& s, W w) {
             // One too small for a float would be 0 and stop the clock.
             const float v = number32(w[1]);
             if (!(v > 0)) throw ScriptSyntax("dt must be above 0, got " + w[1]);
             // Holds for the frames run from here on, and also moves the upper limit of "wait".
             s.harness.dt = v;
             return std::string{};
         }},
        {"pref", 3, 3, "pref KEY int|float|text VALUE", Group::Setup, setPref},
        {"start", 0, 0, "start", Group::Setup,
         [](ScriptState& s, W) {
             return s.harness.start() ? std::string{} : "the start screen cannot be loaded";
         }},
        {"load", 1, 1, "load NAME", Group::Setup,
         [](ScriptState& s, W w) {
             return s.harness.load(w[1]) ? std::string{} : "screen '" + w[1] + "' cannot be loaded";
         }},
        {"pick-image", 1, 1, "pick-image PATH|cancel", Group::Setup,
         [](ScriptState& s, W w) {
             // The gallery's next answer: that file, or the user cancelling.
             s.harness.local().gallery.answers.push_back(w[1] == "cancel" ? std::string{} : w[1]);
             return std::string{};
         }},
        {"frames", 1, 1, "frames N", Group::Time,
         [](ScriptState& s, W w) {
             long count = integer(w[1]);
             // Checked as a long, before the cast; the limit of 10000000 fits an int.
             if (count < 0 || count > kMostFrames)
                 throw ScriptSyntax("frames must be 0 to " + std::to_string(kMostFrames) +
                                    ", got " + w[1]);
             s.harness.frames(static_cast<int>(count));
             return std::string{};
         }},
        {"wait", 1, 1, "wait SECONDS", Group::Time,
         [](ScriptState& s, W w) {
             double seconds = number(w[1]);
             if (seconds < 0) throw ScriptSyntax("wait must not be negative, got " + w[1]);
             // The limit is a number of frames, so in seconds it grows with dt: 1892160000 frames
             // are 31536000 seconds at 1/60, and 189216000 seconds at a dt of 0.1. The test is
             // made on the double, before the value is narrowed for the harness.
             if (seconds > kMostWaitFrames * s.harness.dt)
                 throw ScriptSyntax("wait must be at most " +
                                    std::to_string(static_cast<long long>(kMostWaitFrames)) +
                                    " frames long (a year at 60 a second), got " + w[1]);
             s.harness.wait(static_cast<float>(seconds));
             return std::string{};
         }},
        {"type", 2, 2, "type TARGET TEXT", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.type(w[1], w[2]); }},
        {"click", 1, 1, "click TARGET", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.click(w[1]); }},
        {"select", 2, 2, "select TARGET INDEX", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.select(w[1], integer32(w[2])); }},
        {"toggle", 2, 2, "toggle TARGET on|off", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.toggle(w[1], boolean(w[2], "on", "off")); }},
        {"slide", 2, 2, "slide TARGET VALUE", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.slide(w[1], number32(w[2])); }},
        {"back", 0, 0, "back", Group::Actions,
         [](ScriptState& s, W) {
             s.harness.back();
             return std::string{};
         }},
        {"scroll", 2, 2, "scroll TARGET ROWS", Group::Actions, scrollList,
         ScriptCommand::kNeedsWindow},
        {"advert", 1, 1, "advert close|leave|fail-next", Group::Actions, advert},
        {"share-sheet", 1, 1, "share-sheet copyText|copyLink|savePicture|openLink|close",
         Group::Actions, shareSheet},
        {"hold", 1, 1, "hold CONTROL", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.hold(w[1]); }},
        {"release", 1, 1, "release CONTROL", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.release(w[1]); }},
        {"stick", 3, 3, "stick CONTROL X Y", Group::Actions,
         [](ScriptState& s, W w) {
             return s.harness.stick(w[1], {number32(w[2]), number32(w[3])});
         }},
        {"look", 3, 3, "look CONTROL DX DY", Group::Actions,
         [](ScriptState& s, W w) {
             return s.harness.look(w[1], {number32(w[2]), number32(w[3])});
         }},
        {"network", 1, 1, "network none|carrier|local|system", Group::Actions, network},
        {"call", 1, 1, "call Component.operation", Group::Actions,
         [](ScriptState& s, W w) { return s.harness.call(w[1]); }},
        {"screenshot", 1, 1, "screenshot PATH", Group::Actions,
         [](ScriptState& s, W w) {
             // The message is wrapped in std::string because the hook's result on the other path
             // has that type, and a lambda needs one return type.
             if (!s.hooks.screenshot)
                 return std::string("screenshot needs a window (zuvo script --window)");
             return s.hooks.screenshot(w[1]);
         },
         ScriptCommand::kNeedsWindow},
        {"expect-screen", 1, 1, "expect-screen NAME", Group::Expectations,
         [](ScriptState& s, W w) {
             const std::string& shown = s.harness.engine().activeScreenName();
             if (shown == w[1]) return std::string{};
             return "expected screen " + inQuotes(w[1]) + ", found " + inQuotes(shown);
         }},
        {"expect-pref", 2, 2, "expect-pref KEY VALUE|absent", Group::Expectations, expectPref,
         ScriptCommand::kMayFollowQuit},
        {"expect-text", 2, 2, "expect-text TARGET TEXT", Group::Expectations, expectText},
        {"expect-active", 2, 2, "expect-active TARGET true|false", Group::Expectations,
         expectActive},
        {"expect-field", 2, 2, "expect-field Component.field VALUE", Group::Expectations,
         expectField},
        {"expect-advert", 2, 2, "expect-advert banner|interstitial|video true|false",
         Group::Expectations, expectAdvert},
        {"expect-share-sheet", 1, 1, "expect-share-sheet open|closed", Group::Expectations,
         expectShareSheet},
        {"expect-log", 1, 1, "expect-log TEXT", Group::Expectations, expectLog,
         ScriptCommand::kMayFollowQuit},
        {"expect-event", 1, 2, "expect-event NAME [VALUE]", Group::Expectations, expectEvent},
        {"expect-quit", 0, 0, "expect-quit", Group::Expectations,
         [](ScriptState& s, W) {
             if (s.harness.engine().quitRequested()) return std::string{};
             return std::string("expected the app to quit, it did not");
         },
         ScriptCommand::kMayFollowQuit},
        {"dump", 1, 1, "dump prefs|screen|log|events|Component", Group::Dumps, dump,
         ScriptCommand::kMayFollowQuit},
    };
    return commands;
}

// Returns null for an unknown name and leaves it to the caller to report it.
const ScriptCommand* find(std::string_view name) {
    const auto& commands = table();
    auto it = std::find_if(commands.begin(), commands.end(),
                           [&](const ScriptCommand& c) { return c.name == name; });
    return it == commands.end() ? nullptr : &*it;
}

// With `onlyAfterQuit` the list is cut to the commands flagged kMayFollowQuit, at present
// expect-pref, expect-log, expect-quit and dump. The names keep the order of the table.
std::vector<std::string> names(bool onlyAfterQuit) {
    std::vector<std::string> out;
    for (const auto& c : table())
        if (!onlyAfterQuit || (c.flags & ScriptCommand::kMayFollowQuit)) out.emplace_back(c.name);
    return out;
}

}  // namespace

const std::vector<ScriptCommand>& scriptCommands() {
    return table();
}

// Lays the usages out in lines, with a new line at each change of group and wherever the next
// entry would not fit.
std::string scriptUsage(const std::string& indent) {
    constexpr std::size_t kWidth = 84;
    std::string text, line;
    const ScriptCommand* previous = nullptr;
    for (const auto& c : table()) {
        std::string entry =
            std::string(c.usage) + (c.flags & ScriptCommand::kNeedsWindow ? " (--window)" : "");
        // The 3 is the length of " | ", and the indent is not counted in the width. The first five
        // setup commands fill 71 characters; pick-image would make it 71 + 3 + 22 = 96, above 84,
        // so it starts the next line.
        if (previous && previous->group == c.group && line.size() + 3 + entry.size() <= kWidth) {
            line += " | " + entry;
        } else {
            // The line is empty only at the first entry, where there is nothing to write out yet.
            if (!line.empty()) text += indent + line + "\n";
            line = entry;
        }
        previous = &c;
    }
    // The loop writes a line out when the next one begins, so the last one is still waiting here.
    return text + indent + line + "\n";
}

// The words must hold at least the command name, since words[0] is read without a check.
std::string runScriptLine(ScriptState& state, const ScriptWords& words) {
    const ScriptCommand* command = find(words[0]);
    // Comes before the test for an unknown command, so after a quit a misspelt name also gets this
    // message, as a returned failure and not as a syntax error. `state.quit` is read here but not
    // set.
    if (state.quit && !(command && (command->flags & ScriptCommand::kMayFollowQuit)))
        return "the app has quit; only " + listed(names(true), " and ") + " may follow";
    if (!command)
        throw ScriptSyntax("unknown command '" + words[0] + "'; the commands are " +
                           listed(names(false), " and "));
    // The command word itself does not count: expect-event takes 1 to 2 arguments, so it arrives
    // with 2 or 3 words.
    const std::size_t args = words.size() - 1;
    if (args < command->minArgs || args > command->maxArgs)
        throw ScriptSyntax(std::string("usage: ") + command->usage);
    return command->action(state, words);
}

}  // namespace zuvo
