#include "script/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace zuvo {

using nlohmann::json;

namespace {

struct ScriptSyntax : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void arity(const std::vector<std::string>& w, std::size_t min, std::size_t max, const char* usage) {
    if (w.size() < min || w.size() > max) throw ScriptSyntax(std::string("usage: ") + usage);
}

double number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw ScriptSyntax("not a number: " + s);
    return v;
}

long integer(const std::string& s) {
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        throw ScriptSyntax("not a whole number: " + s);
    return v;
}

bool boolean(const std::string& s, const char* yes, const char* no) {
    if (s == yes) return true;
    if (s == no) return false;
    throw ScriptSyntax(std::string("expected ") + yes + " or " + no + ", got " + s);
}

// A JSON value in the form scripts compare against.
std::string textOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_float()) return formatNumber(v.get<float>());
    return v.dump();
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

}  // namespace

ScriptRunner::ScriptRunner(Harness& harness, ScriptHooks hooks, std::ostream& out,
                           std::ostream& err)
    : h_(harness), hooks_(std::move(hooks)), out_(out), err_(err) {
    logCursor_ = log().dropped() + log().lines().size();
}

bool ScriptRunner::split(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    word += n == 'n' ? '\n' : n;
                } else {
                    word += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_ << path << ": cannot be read\n";
        return 2;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return run(buf.str());
}

int ScriptRunner::run(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::vector<std::string>> lines;
    std::string line;
    int number = 0;
    // Read everything first: a script with a syntax fault does not run at all.
    for (; std::getline(in, line);) {
        ++number;
        std::vector<std::string> words;
        if (!split(line, words)) {
            err_ << "line " << number << ": unterminated quote\n";
            return 2;
        }
        lines.push_back(std::move(words));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::string failure;
        try {
            failure = execute(lines[i]);
        } catch (const ScriptSyntax& e) {
            err_ << "line " << i + 1 << ": " << e.what() << "\n";
            return 2;
        }
        if (!failure.empty()) {
            err_ << "line " << i + 1 << ": " << failure << "\n";
            if (!quit_ && hooks_.onQuit) hooks_.onQuit();
            return 1;
        }
        quitIfAsked();
    }
    if (!quit_ && hooks_.onQuit) hooks_.onQuit();
    return 0;
}

void ScriptRunner::quitIfAsked() {
    if (quit_ || !h_.engine().quitRequested()) return;
    quit_ = true;
    if (hooks_.onQuit) hooks_.onQuit();
}

std::string ScriptRunner::execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    static const std::vector<std::string> afterQuit = {"expect-quit", "expect-log", "expect-pref",
                                                       "dump"};
    if (quit_ && std::find(afterQuit.begin(), afterQuit.end(), cmd) == afterQuit.end())
        return "the app has quit; only expect-quit, expect-log, expect-pref and dump may follow";

    if (cmd == "seed") {
        arity(w, 2, 2, "seed N");
        h_.engine().random().seed(static_cast<std::uint64_t>(integer(w[1])));
    } else if (cmd == "dt") {
        arity(w, 2, 2, "dt SECONDS");
        double v = number(w[1]);
        if (v <= 0) throw ScriptSyntax("dt must be above 0");
        h_.dt = static_cast<float>(v);
    } else if (cmd == "pref") {
        arity(w, 4, 4, "pref KEY int|float|text VALUE");
        if (w[2] == "int")
            h_.store().setInt(w[1], static_cast<std::int32_t>(integer(w[3])));
        else if (w[2] == "float")
            h_.store().setFloat(w[1], static_cast<float>(number(w[3])));
        else if (w[2] == "text")
            h_.store().setText(w[1], w[3]);
        else
            throw ScriptSyntax("pref type must be int, float or text");
    } else if (cmd == "start") {
        arity(w, 1, 1, "start");
        if (!h_.start()) return "the start screen cannot be loaded";
    } else if (cmd == "load") {
        arity(w, 2, 2, "load NAME");
        if (!h_.load(w[1])) return "screen '" + w[1] + "' cannot be loaded";
    } else if (cmd == "frames") {
        arity(w, 2, 2, "frames N");
        h_.frames(static_cast<int>(integer(w[1])));
    } else if (cmd == "wait") {
        arity(w, 2, 2, "wait SECONDS");
        h_.wait(static_cast<float>(number(w[1])));
    } else if (cmd == "type") {
        arity(w, 3, 3, "type TARGET TEXT");
        return h_.type(w[1], w[2]);
    } else if (cmd == "click") {
        arity(w, 2, 2, "click TARGET");
        return h_.click(w[1]);
    } else if (cmd == "select") {
        arity(w, 3, 3, "select TARGET INDEX");
        return h_.select(w[1], static_cast<int>(integer(w[2])));
    } else if (cmd == "toggle") {
        arity(w, 3, 3, "toggle TARGET on|off");
        return h_.toggle(w[1], boolean(w[2], "on", "off"));
    } else if (cmd == "slide") {
        arity(w, 3, 3, "slide TARGET VALUE");
        return h_.slide(w[1], static_cast<float>(number(w[2])));
    } else if (cmd == "back") {
        arity(w, 1, 1, "back");
        h_.back();
    } else if (cmd == "call") {
        arity(w, 2, 2, "call Component.operation");
        return h_.call(w[1]);
    } else if (cmd == "screenshot") {
        arity(w, 2, 2, "screenshot PATH");
        if (!hooks_.screenshot) return "screenshot needs a window (zuvo script --window)";
        return hooks_.screenshot(w[1]);
    } else if (cmd == "expect-screen") {
        arity(w, 2, 2, "expect-screen NAME");
        if (h_.engine().activeScreenName() != w[1])
            return "expected screen " + inQuotes(w[1]) + ", found " +
                   inQuotes(h_.engine().activeScreenName());
    } else if (cmd == "expect-pref") {
        arity(w, 3, 3, "expect-pref KEY VALUE|absent");
        const PrefValue* v = h_.store().find(w[1]);
        if (w[2] == "absent") {
            if (v) return "expected pref " + w[1] + " absent, found " + inQuotes(prefText(*v));
        } else if (!v) {
            return "expected pref " + w[1] + " = " + inQuotes(w[2]) + ", found it absent";
        } else if (prefText(*v) != w[2]) {
            return "expected pref " + w[1] + " = " + inQuotes(w[2]) + ", found " +
                   inQuotes(prefText(*v));
        }
    } else if (cmd == "expect-text") {
        arity(w, 3, 3, "expect-text TARGET TEXT");
        std::string error;
        auto t = h_.text(w[1], &error);
        if (!t) return error;
        if (*t != w[2])
            return "expected text of " + w[1] + " = " + inQuotes(w[2]) + ", found " + inQuotes(*t);
    } else if (cmd == "expect-active") {
        arity(w, 3, 3, "expect-active TARGET true|false");
        bool want = boolean(w[2], "true", "false");
        Target t = h_.resolve(w[1]);
        if (!t.object) return t.error;
        if (t.object->activeInHierarchy() != want)
            return "expected " + w[1] + " active " + w[2] + ", found " + (want ? "false" : "true");
    } else if (cmd == "expect-field") {
        arity(w, 3, 3, "expect-field Component.field VALUE");
        std::string error;
        auto v = h_.field(w[1], &error);
        if (!v) return error;
        if (textOf(*v) != w[2])
            return "expected " + w[1] + " = " + inQuotes(w[2]) + ", found " + inQuotes(textOf(*v));
    } else if (cmd == "expect-log") {
        arity(w, 2, 2, "expect-log TEXT");
        // The cursor counts lines of the whole run, so that lines let go of keep it right.
        const auto& lines = log().lines();
        const std::size_t first = log().dropped();
        for (std::size_t n = std::max(logCursor_, first); n < first + lines.size(); ++n) {
            if (lines[n - first].text == w[1]) {
                logCursor_ = n + 1;
                return {};
            }
        }
        return "expected log line " + inQuotes(w[1]) + " since the previous expect-log, found none";
    } else if (cmd == "expect-event") {
        arity(w, 2, 3, "expect-event NAME [VALUE]");
        const auto& sent = h_.analytics().sent();
        for (std::size_t i = eventCursor_; i < sent.size(); ++i) {
            if (sent[i].name != w[1]) continue;
            if (w.size() == 3 && (!sent[i].value || formatNumber(*sent[i].value) != w[2])) continue;
            eventCursor_ = i + 1;
            return {};
        }
        return "expected event " + inQuotes(w[1]) + (w.size() == 3 ? " with value " + w[2] : "") +
               " since the previous expect-event, found none";
    } else if (cmd == "expect-quit") {
        arity(w, 1, 1, "expect-quit");
        if (!h_.engine().quitRequested()) return "expected the app to quit, it did not";
    } else if (cmd == "dump") {
        arity(w, 2, 2, "dump prefs|screen|log|events|Component");
        json out;
        if (w[1] == "prefs") {
            out = json::object();
            for (auto& [k, v] : h_.store().snapshot()) out[k] = prefText(v);
        } else if (w[1] == "screen") {
            out = h_.screenDump();
        } else if (w[1] == "log") {
            out = json::array();
            for (auto& l : log().lines())
                out.push_back(
                    {{"level", l.level == LogLevel::Error ? "error" : "info"}, {"text", l.text}});
        } else if (w[1] == "events") {
            out = json::array();
            for (auto& e : h_.analytics().sent()) {
                json j = {{"name", e.name}};
                if (e.value) j["value"] = *e.value;
                out.push_back(j);
            }
        } else {
            auto f = h_.fields(w[1]);
            if (!f) return "no component '" + w[1] + "' in the screen";
            out = *f;
        }
        out_ << out.dump(2, ' ', false, json::error_handler_t::replace) << "\n";
    } else {
        throw ScriptSyntax("unknown command '" + cmd + "'");
    }
    return {};
}

}  // namespace zuvo
