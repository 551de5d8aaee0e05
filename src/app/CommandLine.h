#pragma once
// The command line, defined once: main() parses it, and the manual page is written from the
// same definition, so the two always list the same options.
#include <CLI/CLI.hpp>
#include <string>

#include "app/App.h"

namespace zuvo {

struct CommandLine {
    AppOptions options;
    std::string scriptFile;
    bool window = false;
    CLI::App cli;
    CLI::App* script = nullptr;
    // zuvo timeserver
    CLI::App* timeserver = nullptr;
    int timePort = 0;
    std::string timeFixed;
    long long timeOffset = 0;

    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
};

}  // namespace zuvo
