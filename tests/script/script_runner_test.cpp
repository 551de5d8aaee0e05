/*
 * Runs short scripts through ScriptRunner against a tiny app made of one scene and one component,
 * and judges them by exit code, output and error text. The fixture writes the scene files and
 * registers the component; its run helper then builds services and a harness, hands over the
 * script and counts the quit calls. Code 0 means every step held, 1 that an expectation or action
 * failed while running, and 2 that the script itself could not be read or understood. The last two
 * tests need no app: one compares the usage text with the README, the other checks how a line is
 * split into words.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "script/ScriptRunner.h"
#include "support/TempDir.h"

namespace zuvo::testing {
namespace {

// A counter wired to a button, and a quit button: enough to exercise every kind of command.
class Counter : public Component {
  public:
    // This pointer and the next are set from the "fields" of the scene file, by object path.
    // update uses both without a check, so the scene has to name them.
    Label* shown = nullptr;
    TextField* field = nullptr;
    int count = 0;
    // 0.5 is exact in binary, so a script can expect the field as "0.5" without a rounding
    // difference.
    float ratio = 0.5f;
    // Leaves a trace in the field, the preferences, the analytics and the log, so one click gives
    // each of expect-field, expect-pref, expect-event and expect-log something to find.
    void Add() {
        ++count;
        prefs().setInt("count", count);
        analytics().designEvent("Added", static_cast<float>(count));
        log().line("added " + std::to_string(count));
    }
    void Quit() { engine().quit(); }
    // Rebuilds the label from the count and the typed text at each update. With nothing typed it
    // ends in a space, "n=0 ", which is the text the failing case below expects to be reported.
    void update() override {
        shown->text = "n=" + std::to_string(count) + " " + field->text();
        if (engine().backPressed()) log().line("back");
    }
    // The strings here are the names that the scene file and the scripts use, such as Counter.Add
    // in onClick and Counter.count in expect-field, so renaming one means changing those too.
    static void describe(ClassBuilder<Counter>& c) {
        c.field("shown", &Counter::shown)
            .field("field", &Counter::field)
            .field("count", &Counter::count)
            .field("ratio", &Counter::ratio)
            .op("Add", &Counter::Add)
            .op("Quit", &Counter::Quit);
    }
};

class Script : public ::testing::Test {
  protected:
    // Runs before each test. Locked and Lang exist to be refused, one as not interactable and the
    // other as inactive. The limit of 3 on Name counts letters, not bytes: "ğüşıö" is cut to
    // "ğüş", which is six bytes in UTF-8.
    void SetUp() override {
        dir.write("scenes/screens.json", R"({"screens": ["home"]})");
        dir.write("scenes/home.json", R"({"objects": [{"name": "Canvas", "children": [
            {"name": "Count", "widget": {"type": "label"}},
            {"name": "Name", "widget": {"type": "textfield", "limit": 3}},
            {"name": "Add", "widget": {"type": "button", "onClick": [{"call": "Counter.Add"}]}},
            {"name": "Quit", "widget": {"type": "button", "onClick": [{"call": "Counter.Quit"}]}},
            {"name": "Locked", "widget": {"type": "button", "interactable": false}},
            {"name": "Lang", "active": false, "widget": {"type": "dropdown", "options": ["en", "tr"]}}]},
          {"name": "Logic", "components": [{"type": "Counter", "fields": {"shown": "Canvas/Count", "field": "Canvas/Name"}}]}]})");
        registry.add<Counter>("Counter");
    }
    // Each call gets new services and a new harness, and clears both streams so that messages
    // belong to this script alone. The quit count is not cleared and adds up over calls within a
    // test. The services are declared before the harness, so they outlive it.
    int run(const std::string& text) {
        LocalServices local(dir.path());
        Harness harness(registry, local);
        ScriptHooks hooks;
        hooks.onQuit = [this] { ++quits; };
        out.str("");
        err.str("");
        return ScriptRunner(harness, hooks, out, err).run(text);
    }
    TempDir dir;
    ComponentRegistry registry;
    std::ostringstream out, err;
    int quits = 0;
};

TEST_F(Script, AScenarioThatHoldsExitsZero) {
    EXPECT_EQ(run(R"(# a comment line
seed 7
start
frames 1
expect-screen home
click Canvas/Add
expect-pref count 1
expect-field Counter.count 1
expect-field Counter.ratio 0.5
expect-event Added 1
expect-log "added 1"
type Canvas/Name "ğüşıö"
expect-text Canvas/Name ğüş
expect-text Counter.shown "n=1 ğüş"
pref greeting text "merhaba dünya"
expect-pref greeting "merhaba dünya"
expect-pref never absent
back
expect-log back
expect-active Logic true
dump Counter
)"),
              0)
        << err.str();
    EXPECT_NE(out.str().find("\"count\": 1"), std::string::npos);
    EXPECT_EQ(quits, 1);  // the end of a run flushes like a quit
}

// The message is searched for inside the error text, so a case may give only the beginning of a
// long one.
struct Failing {
    const char* script;
    int code;
    const char* message;
};

TEST_F(Script, UnmetExpectationsAndBadScriptsNameTheLine) {
    // Some cases rest on order. A second expect-log looks only after the line already matched, so
    // one "added 1" cannot serve twice. After a quit, even the unknown command "fly" ends with
    // code 1, because the quit is noticed before the command name. The frame limit is 60 × 60 × 60
    // × 24 × 365 = 1892160000.
    const Failing cases[] = {
        {"start\nframes 1\nexpect-pref count 1", 1,
         "line 3: expected pref count = \"1\", found it absent"},
        {"start\nframes 1\nclick Canvas/Locked", 1,
         "line 3: not clickable: button 'Canvas/Locked' is not interactable"},
        {"start\nexpect-screen menu", 1, "line 2: expected screen \"menu\", found \"home\""},
        {"start\nframes 1\nexpect-text Canvas/Count n=5", 1,
         "line 3: expected text of Canvas/Count = \"n=5\", found \"n=0 \""},
        {"start\nexpect-log never-written", 1,
         "line 2: expected log line \"never-written\" since the previous expect-log"},
        {"start\nframes 1\nclick Canvas/Add\nexpect-log \"added 1\"\nexpect-log \"added 1\"", 1,
         "line 5: expected log line"},
        {"start\nframes 1\nclick Canvas/Quit\nframes 3", 1,
         "line 4: the app has quit; only expect-pref, expect-log, expect-quit and dump may follow"},
        {"start\nframes 1\nclick Canvas/Quit\nfly", 1, "line 4: the app has quit"},
        {"start\nclick Canvas/Nowhere", 1, "line 2: no object at path 'Canvas/Nowhere'"},
        {"start\nframes 1\nselect Canvas/Lang 1", 1,
         "line 3: not selectable: 'Canvas/Lang' is not active in the hierarchy"},
        {"start\nfly away", 2, "line 2: unknown command 'fly'; the commands are seed, dt, pref,"},
        {"start\nclick", 2, "line 2: usage: click TARGET"},
        {"expect-event a 1 2", 2, "line 1: usage: expect-event NAME [VALUE]"},
        {"frames many", 2, "line 1: not a whole number: many"},
        {"frames 99999999999", 2, "line 1: frames must be 0 to 10000000, got 99999999999"},
        {"frames -1", 2, "line 1: frames must be 0 to"},
        {"wait -5", 2, "line 1: wait must not be negative, got -5"},
        // A wait of more than a year of frames, or a frame time a float holds as 0, would
        // never end.
        {"wait 1e39", 2,
         "line 1: wait must be at most 1892160000 frames long (a year at 60 a second), got 1e39"},
        {"dt 1e-30\nwait 1", 2, "line 2: wait must be at most 1892160000 frames long"},
        {"dt 1e-50", 2, "line 1: dt must be above 0, got 1e-50"},
        {"dt 1e39", 2, "line 1: not a number a float can hold: 1e39"},
        {"wait inf", 2, "line 1: not a number: inf"},
        {"wait nan", 2, "line 1: not a number: nan"},
        {"dt inf", 2, "line 1: not a number: inf"},
        {"type \"open quote", 2, "line 1: unterminated quote"},
        {"start\nframes 1\nscroll Canvas/Lang 3", 1,
         "line 3: scroll needs a window (zuvo script --window)"},
        {"scroll Canvas/Lang far", 2, "line 1: not a whole number: far"},
        {"pref x int 99999999999", 2,
         "line 1: not a whole number from -2147483648 to 2147483647: 99999999999"},
        {"pref x int -2147483649", 2, "line 1: not a whole number from -2147483648 to"},
        {"pref x float 1e39", 2, "line 1: not a number a float can hold: 1e39"},
        {"select Canvas/Lang 4294967296", 2, "line 1: not a whole number from -2147483648 to"},
        {"slide Canvas/Volume -1e300", 2, "line 1: not a number a float can hold: -1e300"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.script), c.code) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\n" << err.str();
    }
}

// The accepted side of the limits refused above: both ends of a 32-bit int, and 3.4e38, just under
// the largest float. The script has no start line, so preferences can be set and expected before
// the app runs.
TEST_F(Script, NumbersAtTheEndsOfTheirRangeAreTaken) {
    EXPECT_EQ(run("pref a int 2147483647\npref b int -2147483648\npref c float 3.4e38\n"
                  "expect-pref a 2147483647\nexpect-pref b -2147483648"),
              0)
        << err.str();
}

TEST_F(Script, AfterAQuitOnlyExpectationsAndDumpsFollow) {
    EXPECT_EQ(run("start\nframes 1\nclick Canvas/Add\nclick Canvas/Quit\nexpect-quit\nexpect-pref "
                  "count 1\ndump prefs"),
              0)
        << err.str();
    // The script quits by a click and then reaches its end, which also counts as a quit; the hook
    // must still be called only once.
    EXPECT_EQ(quits, 1);
}

TEST_F(Script, ExpectLogKeepsItsPlaceWhenALongRunLetsOldLinesGo) {
    log().setEcho(false);
    // Nearly fills the log's capture before the script starts, so that the twenty clicks push old
    // lines out while the runner is keeping its place in it.
    for (int i = 0; i < 99990; ++i) log().line("filler");
    std::string script = "start\nframes 1\n";
    for (int i = 0; i < 20; ++i) script += "click Canvas/Add\n";
    script += "expect-log \"added 15\"\nexpect-log \"added 20\"\n";
    // The code is kept in a variable so that echo is switched back on before anything is checked.
    int code = run(script);
    log().setEcho(true);
    EXPECT_GT(log().dropped(), 0u);  // the capture did let lines go during the run
    EXPECT_EQ(code, 0) << err.str();
}

TEST_F(Script, AMissingFileOrAFolderIsAnUnreadableScript) {
    LocalServices local(dir.path());
    Harness harness(registry, local);
    EXPECT_EQ(ScriptRunner(harness, {}, out, err).runFile(dir.file("none.zuvo")), 2);
    // A folder can often be opened like a file and fails only on reading, so it needs its own
    // check and message. The error stream still holds the message of the call above, which the
    // search below allows for.
    EXPECT_EQ(ScriptRunner(harness, {}, out, err).runFile(dir.path()), 2);
    EXPECT_NE(err.str().find(dir.path() + ": cannot be read (a folder, not a file)"),
              std::string::npos)
        << err.str();
}

// A wait of whole frames at a frame time that single precision cannot hold exactly.
TEST_F(Script, AWaitOfWholeFramesRunsThatManyFrames) {
    LocalServices local(dir.path());
    Harness harness(registry, local);
    int frames = 0;
    // The capture copies the old runFrame before the assignment replaces it, so the wrapper counts
    // a frame and then calls the original, not itself.
    harness.runFrame = [&, frame = harness.runFrame](float dt) {
        ++frames;
        frame(dt);
    };
    // 0.275 / 0.025 is 11, but in single precision the quotient can land slightly to either side.
    // Plain rounding up could then run 12 frames, and cutting off could run 10.
    ASSERT_EQ(ScriptRunner(harness, {}, out, err).run("start\ndt 0.025\nwait 0.275\n"), 0)
        << err.str();
    EXPECT_EQ(frames, 11);
}

// The README's list of commands is the runner's own usage text, line for line.
TEST(ScriptUsage, IsTheListInTheReadme) {
    std::ifstream in(std::string(ZUVO_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(in);
    std::string line, block;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            // Collects the first indented block under the "## Scripted runs" heading. Lines before
            // the block are passed over; once it has begun, the next heading or the first line
            // without the indent ends it, even a blank one.
            if (!block.empty()) break;
            inSection = line == "## Scripted runs";
        } else if (inSection && line.starts_with("    ")) {
            block += line + "\n";
        } else if (!block.empty()) {
            break;
        }
    }
    // The same four spaces are passed in as the indent, so the lines can be compared unchanged. A
    // missing section leaves the block empty and fails here.
    EXPECT_EQ(block, scriptUsage("    "));
}

TEST(ScriptWords, QuotedTextsKeepTheirSpaces) {
    std::vector<std::string> w;
    // Covers three rules in one line: quotes hold a text with spaces together, \" inside them
    // gives a plain quote, and a # outside them starts a comment that yields no words.
    ASSERT_TRUE(ScriptRunner::split(R"(type Canvas/Wish "a \"big\" wish" # note)", w));
    EXPECT_EQ(w, (std::vector<std::string>{"type", "Canvas/Wish", "a \"big\" wish"}));
    // The vector still holds three words from the call above, so this also shows that split clears
    // it first.
    ASSERT_TRUE(ScriptRunner::split("   ", w));
    EXPECT_TRUE(w.empty());
}

}  // namespace
}  // namespace zuvo::testing
