// zuvo: the window (default), or a scripted run of the real screens.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/App.h"
#include "app/Version.h"
#include "script/ScriptRunner.h"

using namespace zuvo;

namespace {

int runScript(App& app, const std::string& file, bool window) {
    if (window) {
        std::cerr << "zuvo: --window is not available in this build\n";
        return 2;
    }
    Harness harness(app.registry(), app.services());
    ScriptHooks hooks;
    hooks.onQuit = [&] { app.closeStore(); };
    ScriptRunner runner(harness, hooks, std::cout, std::cerr);
    return runner.runFile(file);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Zuvo: type a wish, play a little game, and let the wizard read your fate."};
    cli.set_version_flag("--version", std::string("zuvo ") + kVersion);
    AppOptions options;
    cli.add_option("--data-dir", options.dataDir, "Keep the store, settings and log in DIR");
    cli.add_option("--settings", options.settingsFile, "Read settings from FILE");
    cli.add_option("--resources", options.resourcesDir, "Read content, screens and assets from DIR");
    auto* script = cli.add_subcommand("script", "Run a scenario against the real screens");
    std::string scriptFile;
    bool window = false;
    script->add_option("FILE", scriptFile, "The scenario")->required();
    script->add_flag("--window", window, "Run it in a real window (allows 'screenshot PATH')");
    // Options may come before or after the subcommand.
    script->fallthrough();
    CLI11_PARSE(cli, argc, argv);

    installStopSignals();
    App app(options);
    if (*script) return runScript(app, scriptFile, window);
    std::cerr << "zuvo: this build has no window; use 'zuvo script FILE'\n";
    return 2;
}
