// The real executable as the operating system treats it: signals that end a run, and a second
// run on a data folder that one already uses. What a user would lose: the last seconds of play
// (no final flush), the backup copy, or one run's results written over by the other's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreFile.h"
#include "support/RawHttp.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using zuvo::testing::TempDir;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// How a child's environment differs from the test's: "NAME=VALUE" sets, "NAME" removes.
using Environment = std::vector<std::string>;

// One run of the app, its stderr kept in a file.
class Child {
  public:
    Child(std::vector<std::string> args, std::string errFile, const Environment& env = {})
        : err_(std::move(errFile)) {
        args.insert(args.begin(), ZUVO_EXECUTABLE);
        pid_ = ::fork();
        if (pid_ == 0) {
            int fd = ::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(fd, 2);
            int out = ::open((err_ + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            for (const auto& change : env) {
                auto eq = change.find('=');
                if (eq == std::string::npos)
                    ::unsetenv(change.c_str());
                else
                    ::setenv(change.substr(0, eq).c_str(), change.substr(eq + 1).c_str(), 1);
            }
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Child() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    void signal(int number) const { ::kill(pid_, number); }
    // The exit code, or 128 + the signal that ended it; -1 if it still runs after `limit`.
    int wait(std::chrono::seconds limit = 30s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!status_) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else if (std::chrono::steady_clock::now() > end)
                return -1;
            else
                std::this_thread::sleep_for(20ms);
        }
        return *status_;
    }
    [[nodiscard]] std::string stderrText() const { return readAll(err_); }
    // Waits until the run has printed a text, as a sign of how far it got.
    [[nodiscard]] bool printed(const std::string& text, std::chrono::seconds limit = 30s) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (readAll(err_ + ".out").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

  private:
    pid_t pid_ = -1;
    std::string err_;
    std::optional<int> status_;
};

class ProcessTest : public ::testing::Test {
  protected:
    void SetUp() override { zuvo::log().setEcho(false); }
    void TearDown() override { zuvo::log().setEcho(true); }

    // Waits until the app's log shows a line.
    bool logShows(const std::string& text, std::chrono::seconds limit = 30s) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (readAll(dir_.file("zuvo.log")).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    int storedInt(const std::string& key) const {
        zuvo::PreferenceStore store;
        zuvo::StoreFile file(store);
        file.open(dir_.file("prefs.db"));
        return store.getInt(key, -1);
    }
    Child script(const std::string& text, const std::string& name = "run") const {
        dir_.write(name + ".zuvo", text);
        return Child({"--data-dir", dir_.path(), "script", dir_.file(name + ".zuvo")},
                     dir_.file(name + ".err"));
    }

    TempDir dir_;
};

// Stores a value, shows it, and then waits for longer than any test runs.
const char* const kLongRun = "start\npref altinsayi int 1234\ndump prefs\nwait 30000000\n";

TEST_F(ProcessTest, AScriptEndedByASignalFlushesAndStops) {
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        fs::remove(dir_.file("prefs.db"));
        fs::remove(dir_.file("prefs.db.bak"));
        Child run = script(kLongRun, "run" + std::to_string(number));
        ASSERT_TRUE(run.printed("altinsayi")) << run.stderrText();
        run.signal(number);
        EXPECT_EQ(run.wait(20s), 1) << run.stderrText();
        EXPECT_NE(run.stderrText().find("stopped by a signal"), std::string::npos)
            << run.stderrText();
        EXPECT_EQ(storedInt("altinsayi"), 1234);
        EXPECT_TRUE(fs::exists(dir_.file("prefs.db.bak")));
    }
}

TEST_F(ProcessTest, AScriptFlushesWhileItRunsSoThatAKillLosesLittle) {
    Child run = script(kLongRun);
    ASSERT_TRUE(run.printed("altinsayi")) << run.stderrText();
    // The run's own flush policy writes the value out while the wait goes on.
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (storedInt("altinsayi") != 1234 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    run.signal(SIGKILL);
    EXPECT_EQ(run.wait(), 128 + SIGKILL);
    EXPECT_EQ(storedInt("altinsayi"), 1234);
}

// The settings' Quit ends the run as closing the window does: the store written out, the
// backup copy left, and the menu's leaving line in the log.
TEST_F(ProcessTest, TheSettingsQuitButtonEndsTheRunCleanly) {
    Child run = script(
        "pref PlayDateOld text 2026-12-24\npref ilkk int 1\npref altinsayi int 1234\nstart\n"
        "wait 2.1\nframes 2\nexpect-screen baslangıc\nclick Canvas/TopBar/Ayar\n"
        "click Canvas/Blm/Settings/Quit\nexpect-quit\nexpect-log \"Oyundan Çıktın\"\n");
    EXPECT_EQ(run.wait(), 0) << run.stderrText();
    EXPECT_EQ(storedInt("altinsayi"), 1234);
    EXPECT_TRUE(fs::exists(dir_.file("prefs.db.bak")));
}

TEST_F(ProcessTest, ASecondRunOnAFolderInUseSaysSoAndChangesNothing) {
    Child first = script(kLongRun);
    ASSERT_TRUE(first.printed("altinsayi")) << first.stderrText();
    const std::string logBefore = readAll(dir_.file("zuvo.log"));

    Child second = script("start\npref altinsayi int 5\n", "second");
    EXPECT_EQ(second.wait(), 3);
    EXPECT_NE(second.stderrText().find("already running"), std::string::npos)
        << second.stderrText();
    // The window refuses the same way, before it opens.
    Child window({"--data-dir", dir_.path()}, dir_.file("window.err"));
    EXPECT_EQ(window.wait(), 3);
    EXPECT_NE(window.stderrText().find("already running"), std::string::npos)
        << window.stderrText();
    EXPECT_EQ(readAll(dir_.file("zuvo.log")).substr(0, logBefore.size()), logBefore);

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(20s), 1);
    EXPECT_EQ(storedInt("altinsayi"), 1234);
    // Once the first has ended, the folder is free again.
    Child third = script("start\nexpect-pref altinsayi 1234\n", "third");
    EXPECT_EQ(third.wait(), 0) << third.stderrText();
}

TEST_F(ProcessTest, ASettingsFolderIsReportedAsAFolder) {
    fs::create_directory(dir_.file("settings.json"));
    Child run = script("start\n");
    EXPECT_EQ(run.wait(), 0) << run.stderrText();
    EXPECT_TRUE(
        logShows("settings file ignored (a folder, not a file): " + dir_.file("settings.json")));
}

// A settings file without an end is refused after a megabyte, not read until memory runs out.
TEST_F(ProcessTest, ASettingsFileWithoutAnEndIsRefusedAtItsSize) {
    dir_.write("run.zuvo", "start\n");
    Child run({"--data-dir", dir_.path(), "--settings", "/dev/zero", "script", dir_.file("run.zuvo")},
              dir_.file("run.err"));
    EXPECT_EQ(run.wait(), 0) << run.stderrText();
    EXPECT_TRUE(logShows("settings file ignored (larger than 1048576 bytes): /dev/zero"));
}

TEST_F(ProcessTest, TheWindowEndedBySighupQuitsCleanly) {
    dir_.write("settings.json", "{\"window.width\": 270, \"window.height\": 480}\n");
    Child window({"--data-dir", dir_.path()}, dir_.file("window.err"));
    ASSERT_TRUE(logShows("first frame shown")) << window.stderrText();
    window.signal(SIGHUP);
    EXPECT_EQ(window.wait(20s), 0) << window.stderrText();
    // Only a clean quit leaves the backup copy.
    EXPECT_TRUE(fs::exists(dir_.file("prefs.db.bak")));
}

// A scenario run without --data-dir plays in a folder of its own: the user's saved state
// stays as it was, and nothing is left behind.
TEST_F(ProcessTest, AScriptWithoutADataFolderLeavesTheUsersStoreAlone) {
    const std::string home = dir_.file("home"), tmp = dir_.file("tmp");
    fs::create_directories(tmp);
    const Environment env{"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                          "XDG_CONFIG_HOME=" + home + "/config",
                          "XDG_STATE_HOME=" + home + "/state", "TMPDIR=" + tmp};
    {
        zuvo::PreferenceStore store;
        zuvo::StoreFile file(store);
        fs::create_directories(home + "/data/zuvo");
        file.open(home + "/data/zuvo/prefs.db");
        store.setInt("altinsayi", 5);
        file.closeClean();
    }
    dir_.write("erase.zuvo", "start\npref altinsayi int 7\nexpect-pref altinsayi 7\n");
    Child run({"script", dir_.file("erase.zuvo")}, dir_.file("erase.err"), env);
    EXPECT_EQ(run.wait(), 0) << run.stderrText();
    zuvo::PreferenceStore store;
    zuvo::StoreFile file(store);
    file.open(home + "/data/zuvo/prefs.db");
    EXPECT_EQ(store.getInt("altinsayi"), 5);
    EXPECT_TRUE(fs::is_empty(tmp)) << "the run's own folder is removed";
}

TEST_F(ProcessTest, ADataFolderThatCannotBeOneStopsTheStart) {
    dir_.write("file", "not a folder");
    const std::string longName = dir_.file(std::string(256, 'x'));
    // Names the system takes, but a path too long for the store to open its file.
    const std::string longPath = dir_.file(std::string(200, 'y') + "/" + std::string(200, 'y') +
                                           "/" + std::string(200, 'y'));
    struct Case {
        std::string dataDir;
        std::string message;
    } cases[] = {
        {dir_.file("file"),
         "zuvo: the data folder " + dir_.file("file") + " is a file, not a folder"},
        {longName, "zuvo: the data folder " + longName + " cannot be made (File name too long)"},
        {longPath, "zuvo: the data folder " + longPath + " is too long a path for the store"},
    };
    for (const auto& c : cases) {
        for (bool script : {false, true}) {
            std::vector<std::string> args{"--data-dir", c.dataDir};
            if (script) args.insert(args.end(), {"script", dir_.file("file")});
            Child run(args, dir_.file("run.err"));
            EXPECT_EQ(run.wait(), 1) << run.stderrText();
            EXPECT_NE(run.stderrText().find(c.message), std::string::npos) << run.stderrText();
        }
    }
}

// Without a display the window says so and ends, instead of drawing unseen at full speed.
TEST_F(ProcessTest, TheWindowWithoutADisplayExplainsAndFails) {
    Child window({"--data-dir", dir_.path()}, dir_.file("window.err"),
                 {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_VIDEO_DRIVER"});
    EXPECT_EQ(window.wait(20s), 1) << window.stderrText();
    EXPECT_NE(window.stderrText().find("zuvo: no display"), std::string::npos)
        << window.stderrText();
}

// The status line of a GET to the served port, and the body.
std::string get(int port, const std::string& path) {
    const std::string answer = zuvo::testing::rawGet(port, path);
    return zuvo::testing::statusLine(answer) + "|" + zuvo::testing::body(answer);
}

TEST_F(ProcessTest, ServeAnswersThePageAndTheTimeUntilASignal) {
    dir_.write("site/index.html", "<p>zuvo</p>");
    Child serve({"serve", "--folder", dir_.file("site"), "--port", "0"}, dir_.file("serve.err"));
    ASSERT_TRUE(serve.printed("/\n")) << serve.stderrText();
    const std::string line = readAll(dir_.file("serve.err.out"));
    const std::string prefix = "serving " + dir_.file("site") + " on http://127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));
    EXPECT_EQ(get(port, "/"), "HTTP/1.1 200 OK|<p>zuvo</p>");
    EXPECT_EQ(get(port, "/probe"), "HTTP/1.1 200 OK|ok");
    EXPECT_EQ(get(port, "/time").size(), std::string("HTTP/1.1 200 OK|2026-12-24/08:30:00").size());
    // On the loopback, plain HTTP is said to be enough.
    EXPECT_EQ(serve.stderrText(), "");
    serve.signal(SIGTERM);
    EXPECT_EQ(serve.wait(20s), 0) << serve.stderrText();

    Child nothing({"serve", "--folder", dir_.file("none"), "--port", "0"}, dir_.file("none.err"));
    EXPECT_EQ(nothing.wait(), 1);
    EXPECT_NE(nothing.stderrText().find("no browser build in " + dir_.file("none")),
              std::string::npos)
        << nothing.stderrText();
}

TEST_F(ProcessTest, UsageErrorsExitTwoAndHelpListsTheExitStatus) {
    struct Case {
        std::vector<std::string> args;
        int code;
    } cases[] = {{{"--no-such-option"}, 2},
                 {{"script"}, 2},
                 {{"--data-dir"}, 2},
                 {{"script", dir_.path(), "--data-dir", dir_.path()}, 2},
                 {{"--help"}, 0},
                 {{"--version"}, 0},
                 // Beyond a hundred years either way the served date would be impossible.
                 {{"timeserver", "--offset", "9223372036854775807"}, 2},
                 {{"timeserver", "--offset", "-3155760001"}, 2},
                 {{"timeserver", "--fixed", "9999-12-31 23:59:59", "--offset", "1"}, 2},
                 {{"serve", "--port", "65536"}, 2},
                 {{"serve", "--cert", dir_.file("cert.pem")}, 2}};
    for (const auto& c : cases) {
        Child run(c.args, dir_.file("usage.err"));
        EXPECT_EQ(run.wait(), c.code) << c.args[0] << "\n" << run.stderrText();
    }
    Child help({"--help"}, dir_.file("help.err"));
    EXPECT_EQ(help.wait(), 0);
    const std::string text = readAll(dir_.file("help.err.out"));
    EXPECT_EQ(text.find("TEXT"), std::string::npos) << text;
    EXPECT_NE(text.find("Exit status: 0"), std::string::npos) << text;
    EXPECT_NE(text.find("2 a wrong command line"), std::string::npos) << text;
    EXPECT_NE(text.find("In the battle:\n  W A S D"), std::string::npos) << text;
    Child scriptHelp({"script", "--help"}, dir_.file("script-help.err"));
    EXPECT_EQ(scriptHelp.wait(), 0);
    // The options name what they take; the scenario commands follow them.
    std::string options = readAll(dir_.file("script-help.err.out"));
    options = options.substr(0, options.find("Commands of a scenario"));
    EXPECT_NE(options.find("FILE"), std::string::npos) << options;
    EXPECT_EQ(options.find("TEXT"), std::string::npos) << options;
}

}  // namespace
