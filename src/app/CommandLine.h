#pragma once
// The command line, defined once: main() parses it, and the manual page is written from the
// same definition, so the two always list the same options.
#include <CLI/CLI.hpp>
#include <string>

#include "app/App.h"
#include "timeserver/SiteHttp.h"

namespace zuvo {

// How a run ends, for scripts and the shell (listed in --help and the manual page).
constexpr int kExitCannotStart = 1;  // no window, or the data folder or first screen unusable
constexpr int kExitUsage = 2;        // a wrong command line, or a scenario that cannot be read
constexpr int kExitFolderInUse = 3;  // another run uses the data folder; nothing was touched

struct CommandLine {
    AppOptions options;
    std::string scriptFile;
    bool window = false;
    CLI::App cli;
    CLI::App* script = nullptr;
    // zuvo push --sender NAME TEXT: a message for the app that runs on the data folder.
    CLI::App* push = nullptr;
    std::string pushSender = "zuvo";
    std::string pushText;
    // zuvo timeserver
    CLI::App* timeserver = nullptr;
    int timePort = 0;
    std::string timeFixed;
    long long timeOffset = 0;
    // zuvo serve
    CLI::App* serve = nullptr;
    SiteOptions site;

    CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;
};

}  // namespace zuvo
