#pragma once
// The commands of a scenario as one table: name, argument count, usage and action. The usage
// list (the README's, `zuvo script --help`'s) and the error for an unknown command are made
// from it, so that they cannot drift apart from what runs.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/Harness.h"

namespace zuvo {

struct ScriptHooks {
    // Flushes the store as a real quit does.
    std::function<void()> onQuit;
    // True once the run was asked to stop (a signal): the run ends after the current frame,
    // with the store flushed.
    std::function<bool()> stopRequested;
    // Saves a completely drawn frame; empty when there is no window.
    std::function<std::string(const std::string& path)> screenshot;
    // Opens a dropdown's list and moves it by rows, as the wheel does; empty when there is no
    // window (only a window lays lists out).
    std::function<std::string(GameObject& dropdown, int rows)> scrollList;
};

// A fault of the script itself (a bad word, a wrong argument count): exit code 2.
struct ScriptSyntax : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the commands of one run work on and remember between lines.
struct ScriptState {
    Harness& harness;
    const ScriptHooks& hooks;
    std::ostream& out;
    std::size_t logCursor = 0;  // a line number of the whole run
    std::size_t eventCursor = 0;
    bool quit = false;
};

using ScriptWords = std::vector<std::string>;

struct ScriptCommand {
    // Commands of a group share lines in the usage list.
    enum class Group { Setup, Time, Actions, Expectations, Dumps };

    enum Flags : unsigned {
        kMayFollowQuit = 1,  // allowed after the app has quit
        kNeedsWindow = 2,    // noted in the usage list
    };

    const char* name;
    std::size_t minArgs, maxArgs;
    const char* usage;  // "click TARGET"; a wrong argument count answers "usage: click TARGET"
    Group group;
    // The words include the name. Returns the unmet expectation (empty when it held); throws
    // ScriptSyntax for words it cannot use.
    std::string (*action)(ScriptState&, const ScriptWords&);
    unsigned flags = 0;
};

[[nodiscard]] const std::vector<ScriptCommand>& scriptCommands();
// The usage list: each group on its own lines, commands joined by " | ", at most 84 columns
// after the indent.
[[nodiscard]] std::string scriptUsage(const std::string& indent = {});
// Runs one line: the quit rule, the unknown-command error, the argument count, the action.
std::string runScriptLine(ScriptState& state, const ScriptWords& words);

}  // namespace zuvo
