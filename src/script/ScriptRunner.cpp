/*
 * Runs a whole script in two passes: the text is split into words line by line, then each line
 * that has words goes through runScriptLine. The ScriptState lives as long as the runner, so
 * cursors and the quit mark carry over from line to line. After each successful line the runner
 * looks for a quit request, then for a stop request.
 */
#include "script/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/Log.h"

namespace zuvo {

// state_ keeps a reference to hooks_, not to the parameter, which has been moved from. hooks_ is
// declared before state_ and so is built first.
ScriptRunner::ScriptRunner(Harness& harness, ScriptHooks hooks, std::ostream& out,
                           std::ostream& err)
    : hooks_(std::move(hooks)), err_(err), state_{harness, hooks_, out} {
    // Starts behind what is already logged, so the first expect-log cannot match a line from
    // before the runner existed.
    state_.logCursor = log().dropped() + log().lines().size();
}

bool ScriptRunner::split(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // "#" opens a comment where a word would begin; inside a word, as in a#b, it is an
        // ordinary character.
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
                    // \n becomes a line break and any other escaped character stands for itself.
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
    std::error_code ec;
    // Tested apart because some systems open a folder as a stream and fail at reading, which would
    // pass for an empty script.
    if (std::filesystem::is_directory(path, ec)) {
        err_ << path << ": cannot be read (a folder, not a file)\n";
        return 2;
    }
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
        // Empty lines are kept, so that index i + 1 is the line number in messages.
        lines.push_back(std::move(words));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::string failure;
        try {
            failure = runScriptLine(state_, lines[i]);
        } catch (const ScriptSyntax& e) {
            err_ << "line " << i + 1 << ": " << e.what() << "\n";
            return 2;
        }
        if (!failure.empty()) {
            err_ << "line " << i + 1 << ": " << failure << "\n";
            if (!state_.quit && hooks_.onQuit) hooks_.onQuit();
            return 1;
        }
        quitIfAsked();
        if (hooks_.stopRequested && hooks_.stopRequested()) {
            err_ << "line " << i + 1 << ": stopped by a signal\n";
            if (!state_.quit && hooks_.onQuit) hooks_.onQuit();
            return 1;
        }
    }
    if (!state_.quit && hooks_.onQuit) hooks_.onQuit();
    return 0;
}

void ScriptRunner::quitIfAsked() {
    // The quit mark makes onQuit run once for a quit; the exits of run test the same mark before
    // calling it.
    if (state_.quit || !state_.harness.engine().quitRequested()) return;
    state_.quit = true;
    if (hooks_.onQuit) hooks_.onQuit();
}

}  // namespace zuvo
