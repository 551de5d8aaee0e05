#pragma once
// Runs a scenario, one command per line ("#" starts a comment, texts with spaces in double
// quotes). Exit codes: 0 every expectation held, 1 one did not ("line N: ..."), 2 the script
// cannot be read or has an unknown command.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "script/Harness.h"

namespace zuvo {

struct ScriptHooks {
    // Flushes the store as a real quit does.
    std::function<void()> onQuit;
    // Saves a completely drawn frame; empty when there is no window.
    std::function<std::string(const std::string& path)> screenshot;
};

class ScriptRunner {
  public:
    ScriptRunner(Harness& harness, ScriptHooks hooks, std::ostream& out, std::ostream& err);
    int runFile(const std::string& path);
    int run(const std::string& text);

    // Splits a line into words; quoted texts keep their spaces (\" and \\ inside quotes).
    // Returns false for an unterminated quote.
    static bool split(const std::string& line, std::vector<std::string>& words);

  private:
    // Returns an error text for an unmet expectation; throws ScriptSyntax for bad commands.
    std::string execute(const std::vector<std::string>& words);
    void quitIfAsked();

    Harness& h_;
    ScriptHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    std::size_t logCursor_ = 0;  // a line number of the whole run
    std::size_t eventCursor_ = 0;
    bool quit_ = false;
};

}  // namespace zuvo
