// Kills at random moments of play: a child opens the store as the app does, writes keys every
// frame, lets the flush policy write them out, now and then quits cleanly and starts again,
// and is killed with SIGKILL. Every time the next start must open the file as it was after
// the last completed flush, and the backup copy as it was after the last clean quit.
//
// CI runs a few dozen kills; ZUVO_KILLS=1000 (and ZUVO_KILL_SEED to repeat a run) makes it
// the long test whose figures the README quotes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zuvo::log;
using zuvo::LogLevel;
using zuvo::PreferenceStore;
using zuvo::StoreFile;
using Opened = StoreFile::Opened;

long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// What the child tells the parent, after the fact: a flush or a clean quit completed with
// the counter at `n`.
struct Report {
    char what;  // 'F' flush, 'Q' clean quit (flush and backup copy)
    std::int32_t n;
};

// The keys of one frame, all derived from the frame counter, so that any mix of two frames'
// values in one file shows.
void play(PreferenceStore& store, std::int32_t n) {
    store.setInt("n", n);
    store.setInt("altinsayi", n * 3);
    store.setFloat("yuzdeint1", static_cast<float>(n % 101));
    store.setText("globalHyl", "wish " + std::to_string(n) + " ğüşiöç");
    store.setText("name", std::string(static_cast<std::size_t>(n % 300), 'a'));
}

bool consistent(const PreferenceStore& store, std::int32_t n) {
    if (n == 0) return store.snapshot().empty();  // nothing flushed yet
    return store.getInt("altinsayi") == n * 3 &&
           store.getFloat("yuzdeint1") == static_cast<float>(n % 101) &&
           store.getText("globalHyl") == "wish " + std::to_string(n) + " ğüşiöç" &&
           store.getText("name") == std::string(static_cast<std::size_t>(n % 300), 'a');
}

[[noreturn]] void child(const std::string& path, int fd, std::uint32_t seed) {
    log().setEcho(false);
    std::mt19937 random(seed);
    for (;;) {
        PreferenceStore store;
        StoreFile file(store);
        Opened opened = file.open(path);
        if (opened != Opened::Loaded && opened != Opened::Created) ::_exit(2);
        double clock = 0;
        int frames = 50 + static_cast<int>(random() % 400);
        for (int frame = 0; frame < frames; ++frame) {
            std::int32_t n = store.getInt("n") + 1;
            play(store, n);
            clock += 0.05 + (random() % 100) / 100.0;
            if (file.tick(clock)) {
                Report r{'F', n};
                if (::write(fd, &r, sizeof r) != sizeof r) ::_exit(4);
            }
        }
        std::int32_t n = store.getInt("n");
        if (!file.closeClean()) ::_exit(3);
        Report r{'Q', n};
        if (::write(fd, &r, sizeof r) != sizeof r) ::_exit(4);
    }
}

std::int32_t counterIn(const std::string& path, Opened expected, bool& ok) {
    PreferenceStore store;
    StoreFile file(store);
    Opened opened = file.open(path);
    std::int32_t n = store.getInt("n");
    ok = opened == expected && consistent(store, n);
    return n;
}

TEST(KillTest, EveryKillLeavesTheLastFlushAndTheLastCleanQuit) {
    const long kills = fromEnvironment("ZUVO_KILLS", 40);
    const auto seed =
        static_cast<std::uint32_t>(fromEnvironment("ZUVO_KILL_SEED", std::random_device{}()));
    std::cout << "[   INFO   ] " << kills << " kills, ZUVO_KILL_SEED=" << seed << "\n";
    log().setEcho(false);
    log().clearCapture();
    std::mt19937 random(seed);
    zuvo::testing::TempDir dir;
    const std::string path = dir.file("prefs.db");
    const std::string copy = dir.file("copy.db");

    {
        // The first start, before any kill: a kill while a file is being created for the first
        // time leaves an empty file, which a later start rightly takes for a damaged one.
        PreferenceStore store;
        StoreFile file(store);
        ASSERT_EQ(file.open(path), Opened::Created);
    }
    std::int32_t lastFlush = 0, lastQuit = 0;
    long midFlush = 0, midQuit = 0, withBackup = 0;
    for (long round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round) + ", seed " + std::to_string(seed));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const std::uint32_t childSeed = random();
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            child(path, fds[1], childSeed);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(random() % 60000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped with code " << WEXITSTATUS(status);
        Report r{};
        while (::read(fds[0], &r, sizeof r) == sizeof r) {
            lastFlush = r.n;
            if (r.what == 'Q') lastQuit = r.n;
        }
        ::close(fds[0]);

        bool ok = false;
        std::int32_t inFile = counterIn(path, Opened::Loaded, ok);
        ASSERT_TRUE(ok) << "the file does not open as one frame's values";
        // A flush that completed after its last report, just before the kill, is newer.
        ASSERT_GE(inFile, lastFlush);
        if (inFile > lastFlush) ++midFlush;
        lastFlush = inFile;

        if (!fs::exists(StoreFile::backupPath(path))) {
            ASSERT_EQ(lastQuit, 0) << "a clean quit left no backup copy";
            continue;
        }
        ++withBackup;
        fs::copy_file(StoreFile::backupPath(path), copy, fs::copy_options::overwrite_existing);
        std::int32_t inBackup = counterIn(copy, Opened::Loaded, ok);
        ASSERT_TRUE(ok) << "the backup copy does not open as one frame's values";
        ASSERT_GE(inBackup, lastQuit) << "the backup copy is older than the last clean quit";
        ASSERT_LE(inBackup, inFile) << "the backup copy is newer than the file";
        if (inBackup > lastQuit) ++midQuit;
        lastQuit = inBackup;
        fs::remove(copy);
    }
    for (const auto& line : log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos)
            << entry.path() << " was moved aside";
    std::cout << "[   INFO   ] " << kills << " kills: every file opened with the last flush ("
              << midFlush << " times one completed just before the kill); " << withBackup
              << " backup copies checked, none older than the last clean quit or newer than "
                 "the file ("
              << midQuit << " times a quit completed just before the kill); last counter "
              << lastFlush << ", " << lastQuit << " at the last clean quit\n";
}

}  // namespace
