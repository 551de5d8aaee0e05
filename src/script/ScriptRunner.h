#pragma once
// Runs a scenario, one command per line ("#" starts a comment, texts with spaces in double
// quotes). Exit codes: 0 every expectation held, 1 one did not or a signal stopped the run
// ("line N: ..."), 2 the script cannot be read or has an unknown command.
#include <iosfwd>
#include <string>
#include <vector>

#include "script/Harness.h"
#include "script/ScriptCommands.h"

namespace zuvo {

class ScriptRunner {
  public:
    ScriptRunner(Harness& harness, ScriptHooks hooks, std::ostream& out, std::ostream& err);
    // The state refers to the runner's own hooks.
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;
    int runFile(const std::string& path);
    int run(const std::string& text);

    // Splits a line into words; quoted texts keep their spaces (\" and \\ inside quotes).
    // Returns false for an unterminated quote.
    static bool split(const std::string& line, std::vector<std::string>& words);

  private:
    void quitIfAsked();

    ScriptHooks hooks_;
    std::ostream& err_;
    ScriptState state_;
};

}  // namespace zuvo
