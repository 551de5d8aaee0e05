/*
 * Declares the zuvo command line with CLI11: the options of the whole app and the subcommands
 * script, push, timeserver and serve. Nothing is parsed here; a later parse writes each value
 * straight into the member bound to it. CLI11 keeps references to those members, so the object
 * must stay where it was built for as long as cli is used.
 */
#include "app/CommandLine.h"

#include "app/Serve.h"
#include "games/battle/BattleControls.h"

#include "script/ScriptCommands.h"
#include "shell/Version.h"
#include "timeserver/TimeServer.h"

namespace zuvo {

CommandLine::CommandLine()
    : cli("Zuvo: type a wish, play a little game, and let the wizard read your fate.", "zuvo") {
    // Like --help, this flag ends the parse by throwing, so whoever parses has to catch
    // CLI::ParseError and pass it to cli.exit.
    cli.set_version_flag("--version", std::string("zuvo ") + kVersion);
    cli.add_option("--data-dir", options.dataDir, "Keep the store, settings and log in DIR")
        ->type_name("DIR");
    cli.add_option("--settings", options.settingsFile, "Read settings from FILE")
        ->type_name("FILE");
    cli.add_option("--resources", options.resourcesDir, "Read content, screens and assets from DIR")
        ->type_name("DIR");
    // The exit codes are plain text here and must be kept in step with the code that returns them.
    cli.footer(
        "Exit status: 0 done; 1 a scenario's expectation failed, or no window, data folder or "
        "first screen could be opened; 2 a wrong command line or a scenario that cannot be "
        "read; 3 another run uses the data folder.\n\nIn the battle:\n" +
        battle::controlHelpText("  "));
    script = cli.add_subcommand("script", "Run a scenario against the real screens");
    script->add_option("FILE", scriptFile, "The scenario")->required()->type_name("");
    script->add_flag("--window", window, "Run it in a real window (allows 'screenshot' and 'scroll')");
    script->footer("Commands of a scenario, one a line:\n" + scriptUsage("  "));
    // Options may come before or after the subcommand.
    script->fallthrough();
    push =
        cli.add_subcommand("push", "Send a push message to the zuvo that runs on the data folder");
    push->add_option("--sender", pushSender, "Who the message is from")->type_name("NAME");
    push->add_option("TEXT", pushText, "The message")->required()->type_name("");
    // Lets "zuvo push hello --data-dir DIR" reach the app's own option. The two subcommands below
    // do not have this, so for them such options go before the subcommand's name.
    push->fallthrough();
    timeserver = cli.add_subcommand(
        "timeserver", "Serve the time on 127.0.0.1 for the daily features (until stopped)");
    timeserver->add_option("--port", timePort, "Listen on port P (a free one when left out)")
        ->type_name("P")
        ->check(CLI::Range(0, 65535));
    // The quotes in the help show that the moment contains a space and must be a single shell
    // argument. It is only stored here, with no check attached.
    timeserver->add_option("--fixed", timeFixed, "Report this moment, which stands still")
        ->type_name("\"YYYY-MM-DD HH:MM:SS\"");
    timeserver
        ->add_option("--offset", timeOffset,
                     "Add SECONDS to the reported time (at most a hundred years either way)")
        ->type_name("SECONDS")
        ->check(CLI::Range(-TimeServerOptions::kMostOffsetSeconds,
                           TimeServerOptions::kMostOffsetSeconds));
    timeserver->footer("Paths: /time (date/time), /datetime (JSON), /probe");
    serve = cli.add_subcommand(
        "serve", "Serve the browser build and the time service's paths (until stopped)");
    // Set before parsing, because CLI11 leaves a bound variable alone when its option is not
    // given. The defaults quoted in the help texts below are written by hand, so a changed default
    // needs its text changed too.
    site.folder = kDefaultSiteFolder;
    serve->add_option("--folder", site.folder, "Serve DIR (default: build-web/web)")
        ->type_name("DIR");
    serve
        ->add_option("--address", site.address,
                     "Listen on ADDRESS (default: 127.0.0.1; 0.0.0.0 for every network)")
        ->type_name("ADDRESS");
    serve->add_option("--port", site.port, "Listen on port P (default: 8080; 0: a free one)")
        ->type_name("P")
        ->check(CLI::Range(0, 65535));
    serve->add_option("--cert", site.certificateFile, "Serve HTTPS with this certificate (PEM)")
        ->type_name("FILE");
    serve->add_option("--key", site.keyFile, "The certificate's private key (PEM)")
        ->type_name("FILE");
    serve->footer("Paths: the folder's files, and /time, /datetime and /probe as zuvo timeserver");
}

}  // namespace zuvo
