/*
 * Turns the CLI11 definition, the script command table and the battle control table into roff text
 * and puts it in place of markers in a page. The small helpers sort an app's options into flags,
 * named options and positionals; synopsis() and options() walk those lists for the program and its
 * subcommands. Names and descriptions pass through roff() before font marks are put around them.
 * Each block that fillManPage() inserts ends in a newline, because a request such as .TP counts
 * only at the start of a line.
 */
#include "app/ManPage.h"

#include <sstream>

#include "games/battle/BattleControls.h"
#include "script/ScriptCommands.h"

namespace zuvo {

namespace {

// Text as roff shows it literally: backslashes and hyphens escaped, no line read as a request.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // "\&" prints nothing but keeps the dot or quote from being the first character, so ".5" is
    // shown instead of being looked up as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// An option that expects at most zero values is a flag, so usage() gives it no placeholder.
bool isFlag(const CLI::Option& option) {
    return option.get_expected_max() == 0;
}

// "-h,--help" as "\fB\-h\fR, \fB\-\-help\fR", followed by its value's placeholder.
std::string usage(const CLI::Option& option, const std::string& between = ", ") {
    std::string out;
    // The second argument asks for all the names, joined by commas, which the loop cuts apart
    // again.
    std::stringstream names(option.get_name(false, true));
    for (std::string name; std::getline(names, name, ',');) {
        if (!out.empty()) out += between;
        out += "\\fB" + roff(name) + "\\fR";
    }
    if (!isFlag(option) && !option.get_type_name().empty()) {
        out += " \\fI" + roff(option.get_type_name()) + "\\fR";
    }
    return out;
}

// An option with a dash name counts as named even if it can also be given by position, so none
// lands in both lists.
std::vector<const CLI::Option*> named(const CLI::App& app) {
    return app.get_options([](const CLI::Option* o) { return o->nonpositional(); });
}

std::vector<const CLI::Option*> positionals(const CLI::App& app) {
    return app.get_options([](const CLI::Option* o) { return !o->nonpositional(); });
}

// Called without a filter, CLI11 returns only the subcommands met while parsing; the filter that
// accepts everything returns the defined ones.
std::vector<const CLI::App*> subcommands(const CLI::App& app) {
    return app.get_subcommands([](const CLI::App*) { return true; });
}

bool isHelp(const CLI::App& app, const CLI::Option* option) {
    return option == app.get_help_ptr();
}

// One line per way of calling: the options that take values, each subcommand with its own,
// then the flags that only print something and exit.
std::string synopsis(const CLI::App& cli) {
    std::string out = ".B " + roff(cli.get_name()) + "\n";
    std::string printing;
    // Options with a value are written straight away, while flags are gathered in `printing` for
    // the closing line.
    for (const auto* option : named(cli)) {
        if (isFlag(*option)) {
            printing += (printing.empty() ? "" : " | ") + usage(*option, " | ");
        } else {
            out += "[" + usage(*option) + "]\n";
        }
    }
    for (const auto* sub : subcommands(cli)) {
        out += ".br\n.B " + roff(cli.get_name()) + "\n[\\fIoptions\\fR] \\fB" +
               roff(sub->get_name()) + "\\fR\n";
        for (const auto* option : named(*sub)) {
            if (!isHelp(*sub, option)) out += "[" + usage(*option) + "]\n";
        }
        for (const auto* option : positionals(*sub)) {
            out += "\\fI" + roff(option->get_name()) + "\\fR\n";
        }
    }
    if (!printing.empty()) out += ".br\n.B " + roff(cli.get_name()) + "\n" + printing + "\n";
    return out;
}

// The term arrives as finished roff and only the description is escaped here; escaping the term
// again would print its font marks as text.
std::string entry(const std::string& term, const std::string& description) {
    return ".TP\n" + term + "\n" + roff(description) + "\n";
}

// A subcommand's own help flag repeats the program's, so only the program lists it.
std::string optionList(const CLI::App& app, bool withHelp) {
    std::string out;
    for (const auto* option : positionals(app)) {
        out += entry("\\fI" + roff(option->get_name()) + "\\fR", option->get_description());
    }
    for (const auto* option : named(app)) {
        if (withHelp || !isHelp(app, option))
            out += entry(usage(*option), option->get_description());
    }
    return out;
}

std::string options(const CLI::App& cli) {
    std::string out = optionList(cli, true);
    for (const auto* sub : subcommands(cli)) {
        out += ".SS " + roff(sub->get_name()) + "\n" + roff(sub->get_description()) + "\n" +
               optionList(*sub, false);
    }
    return out;
}

const char* groupHeading(ScriptCommand::Group group) {
    switch (group) {
        case ScriptCommand::Group::Setup:
            return "Setting up";
        case ScriptCommand::Group::Time:
            return "Time";
        case ScriptCommand::Group::Actions:
            return "What a user does";
        case ScriptCommand::Group::Expectations:
            return "Expectations";
        case ScriptCommand::Group::Dumps:
            return "Looking inside";
    }
    return "";
}

// The script runner's own table, a paragraph per group and a line per command.
std::string scenarioCommands() {
    std::string out;
    const ScriptCommand* previous = nullptr;
    for (const auto& command : scriptCommands()) {
        // Only neighbours are compared, so the table must keep a group's commands together; a
        // group that came back later would get a second heading.
        out += previous && previous->group == command.group
                   ? ".br\n"
                   : std::string(".TP\n") + groupHeading(command.group) + "\n";
        std::string usage = command.usage;
        // The first word is bold and the rest plain: "tap X Y" gives "\fBtap\fR X Y". Without a
        // space the whole usage is bold.
        auto space = usage.find(' ');
        out += "\\fB" + roff(usage.substr(0, space)) + "\\fR";
        if (space != std::string::npos) out += roff(usage.substr(space));
        if (command.flags & ScriptCommand::kNeedsWindow) out += " (with \\fB\\-\\-window\\fR)";
        out += "\n";
        previous = &command;
    }
    return out;
}

// What the keys and the mouse do in the battle, a paragraph per control.
std::string battleControls() {
    std::string out;
    for (const auto& row : battle::kControlHelp)
        out += ".TP\n" + roff(row.keys) + "\n" + roff(row.does) + "\n";
    return out;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the marker
    // cannot loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// The block markers include their newline because the blocks bring their own. The version comes
// last, so a version marker inside an inserted block is filled too.
std::string fillManPage(std::string page, const CLI::App& cli, const std::string& version) {
    replaceAll(page, "@SYNOPSIS@\n", synopsis(cli));
    replaceAll(page, "@OPTIONS@\n", options(cli));
    replaceAll(page, "@SCENARIO_COMMANDS@\n", scenarioCommands());
    replaceAll(page, "@BATTLE_CONTROLS@\n", battleControls());
    replaceAll(page, "@VERSION@", version);
    return page;
}

}  // namespace zuvo
