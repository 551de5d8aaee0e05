// The preference store and its file: what a user would lose or see wrong if reads ignored
// types, a flush wrote too much or too little, a kill tore the file, or a damaged file were
// thrown away instead of set aside and recovered from the backup copy.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/RowChecksum.h"
#include "platform/store/StoreFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zuvo::log;
using zuvo::LogLevel;
using zuvo::PreferenceStore;
using zuvo::PrefValue;
using zuvo::StoreFile;
using Opened = StoreFile::Opened;
using zuvo::testing::TempDir;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Changes a file behind the store's back, as another program (or damage) would.
void sqlExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// After a row was edited by hand: the file's total of checksums, as the format keeps it.
void retotal(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT checksum FROM prefs", -1, &s, nullptr);
    std::uint64_t total = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        total += static_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    sqlExec(path,
            "UPDATE totals SET checksums = " + std::to_string(std::bit_cast<std::int64_t>(total)));
}

// Rewrites one int row as a program that knows the format would: value and checksum.
void editRow(const std::string& path, const std::string& key, std::int32_t value) {
    sqlExec(path, "UPDATE prefs SET value = " + std::to_string(value) + ", checksum = " +
                      std::to_string(zuvo::rowChecksum(key, value)) + " WHERE key = '" + key + "'");
    retotal(path);
}

std::vector<std::string> errorLines() {
    std::vector<std::string> out;
    for (const auto& line : log().lines())
        if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

std::string dump(const std::map<std::string, PrefValue>& values) {
    std::string out;
    for (const auto& [key, value] : values) out += key + "=" + zuvo::prefText(value) + " ";
    return out;
}

// Runs `body` in a child process that ends with _exit, so that nothing but what the body
// wrote to the file can reach the next process. Returns the child's exit code.
int inChild(const std::function<void()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        log().setEcho(false);
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class StoreFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        log().setEcho(false);
        log().clearCapture();
    }
    void TearDown() override { log().setEcho(true); }

    // Everything a second run of the app would read from the file.
    std::map<std::string, PrefValue> reread(Opened expected = Opened::Loaded) const {
        PreferenceStore store;
        StoreFile file(store);
        EXPECT_EQ(file.open(path_), expected);
        return store.snapshot();
    }

    TempDir dir_;
    std::string path_ = dir_.path() + "/prefs.db";
};

TEST(PreferenceStoreTest, ReadsGiveTheFallbackForAbsentKeysAndForOtherTypes) {
    PreferenceStore store;
    store.setInt("gold", 120);
    store.setFloat("pct", 9.5f);
    store.setText("name", "Ayşe");

    EXPECT_EQ(store.getInt("gold"), 120);
    EXPECT_EQ(store.getFloat("pct"), 9.5f);
    EXPECT_EQ(store.getText("name"), "Ayşe");

    struct Read {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        const char* asText;
    };
    // Fallbacks -7, 2.25 and "none": each key read with the two types it was not written with.
    const Read reads[] = {
        {"absent", -7, 2.25f, "none"},
        {"gold", 120, 2.25f, "none"},
        {"pct", -7, 9.5f, "none"},
        {"name", -7, 2.25f, "Ayşe"},
    };
    for (const auto& r : reads) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(store.getInt(r.key, -7), r.asInt);
        EXPECT_EQ(store.getFloat(r.key, 2.25f), r.asFloat);
        EXPECT_EQ(store.getText(r.key, "none"), r.asText);
    }
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getFloat("absent"), 0.0f);
    EXPECT_EQ(store.getText("absent"), "");

    // A write with another type replaces the value and its type.
    store.setText("gold", "many");
    EXPECT_EQ(store.getInt("gold", -1), -1);
    EXPECT_EQ(store.getText("gold"), "many");

    store.eraseAll();
    EXPECT_TRUE(store.snapshot().empty());
    EXPECT_EQ(store.getInt("gold", -1), -1);
    EXPECT_EQ(store.getText("name"), "");
}

TEST_F(StoreFileTest, FirstStartMakesAnEmptyFileThatOpensCleanly) {
    PreferenceStore store;
    StoreFile file(store);
    EXPECT_EQ(file.open(path_), Opened::Created);
    EXPECT_TRUE(file.isOpen());
    EXPECT_TRUE(store.snapshot().empty());
    EXPECT_TRUE(fs::is_regular_file(path_));
    EXPECT_TRUE(reread().empty());
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();
}

TEST_F(StoreFileTest, ValuesReachTheNextProcessBitForBitWithTheirTypes) {
    const std::uint32_t nanWithPayload = 0x7fc12345u;
    const std::map<std::string, PrefValue> written = {
        {"zero", 0},
        {"negative", -1},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"float zero", 0.0f},
        {"negative zero", -0.0f},
        {"subnormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::bit_cast<float>(nanWithPayload)},
        {"tenth", 0.1f},
        {"empty", std::string()},
        {"turkish", std::string("Işık ğüşöç İĞÜŞÖÇ")},
        {"emoji", std::string("dilek \xF0\x9F\x8C\x9F")},
        {"inner nul", std::string("a\0b", 3)},
        {"quote", std::string("it's \"quoted\"; DROP TABLE prefs; --")},
        {"long", std::string(20000, 'x')},
    };
    int code = inChild([&] {
        PreferenceStore store;
        StoreFile file(store);
        if (file.open(path_) != Opened::Created) ::_exit(2);
        for (const auto& [key, value] : written) {
            if (auto i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
            if (auto f = std::get_if<float>(&value)) store.setFloat(key, *f);
            if (auto t = std::get_if<std::string>(&value)) store.setText(key, *t);
        }
        if (!file.flush()) ::_exit(3);
        // Written but never flushed: a write alone must not reach the disk.
        store.setInt("unflushed", 1);
        store.setInt("zero", 99);
    });
    ASSERT_EQ(code, 0);

    PreferenceStore store;
    StoreFile file(store);
    ASSERT_EQ(file.open(path_), Opened::Loaded);
    auto read = store.snapshot();
    ASSERT_EQ(read.size(), written.size()) << dump(read);
    for (const auto& [key, value] : written) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(read.contains(key));
        const PrefValue& got = read.at(key);
        ASSERT_EQ(got.index(), value.index());
        if (auto f = std::get_if<float>(&value))
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(got)),
                      std::bit_cast<std::uint32_t>(*f));
        else
            EXPECT_EQ(got, value);
    }
    EXPECT_EQ(store.getInt("unflushed", -1), -1);
    EXPECT_EQ(store.getFloat("max", 0.5f), 0.5f);
    EXPECT_EQ(store.getText("tenth", "d"), "d");
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(StoreFileTest, EraseAllEmptiesTheFileAndKeepsWhatIsWrittenAfterIt) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    store.setInt("gold", 50);
    store.setText("name", "Can");
    ASSERT_TRUE(file.flush());

    store.eraseAll();
    store.setInt("devam", 3);
    ASSERT_TRUE(file.flush());
    auto read = reread();
    EXPECT_EQ(read, (std::map<std::string, PrefValue>{{"devam", 3}})) << dump(read);

    store.eraseAll();
    ASSERT_TRUE(file.flush());
    EXPECT_TRUE(reread().empty());
}

TEST_F(StoreFileTest, FlushWritesOnlyWhatChanged) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    store.setInt("a", 1);
    store.setInt("b", 2);
    ASSERT_TRUE(file.flush());

    // Rows that the store did not change must not be written again: edits made to them
    // behind its back survive its flushes.
    editRow(path_, "b", 99);
    store.setInt("a", 5);
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"a", 5}, {"b", 99}}));

    editRow(path_, "a", 77);
    store.setInt("a", 5);  // the per-frame rewrite of an unchanged value
    EXPECT_FALSE(store.dirty());
    ASSERT_TRUE(file.flush());
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"a", 77}, {"b", 99}}));
}

TEST_F(StoreFileTest, TickFlushesOnceChangesHaveWaitedTheInterval) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    struct Step {
        double now;
        bool write;
        bool flushes;
    };
    const Step steps[] = {
        {0.0, false, false},
        {10.0, true, false},
        {11.9, false, false},
        {12.0, false, true},
        {12.1, false, false},
        {12.5, true, false},
        {13.0, true, false},
        {14.4, true, false},
        {14.5, false, true},
        {30.0, false, false},
        // A clock that goes back starts the wait again instead of flushing at once or never.
        {31.0, true, false},
        {5.0, false, false},
        {6.9, false, false},
        {7.0, false, true},
    };
    int value = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.now);
        if (step.write) store.setInt("counter", ++value);
        EXPECT_EQ(file.tick(step.now), step.flushes);
    }
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"counter", value}}));
}

TEST_F(StoreFileTest, AKillAtAnyMomentLeavesTheLastCompletedFlush) {
    constexpr int kKeys = 60;
    constexpr int kRounds = 30;
    constexpr std::size_t kTextSize = 200000;
    int hotJournals = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            log().setEcho(false);
            PreferenceStore store;
            StoreFile file(store);
            Opened opened = file.open(path_);
            if (opened != Opened::Loaded && opened != Opened::Created) ::_exit(2);
            // Each flush rewrites many rows and a text of some fifty pages, so that its page
            // writes take long enough for kills to land among them, not only in its fsyncs.
            for (std::int32_t n = store.getInt("n") + 1;; ++n) {
                store.setInt("n", n);
                for (int k = 0; k < kKeys; ++k) store.setInt("k" + std::to_string(k), n);
                store.setText("text", std::string(kTextSize, static_cast<char>('a' + n % 26)));
                store.setFloat("half", static_cast<float>(n) * 0.5f);
                if (!file.flush()) ::_exit(3);
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(fds[1]);
        std::int32_t last = 0, n = 0;
        for (int seen = 0; seen < 3 + round && ::read(fds[0], &n, sizeof n) == sizeof n; ++seen)
            last = n;
        ::usleep(static_cast<useconds_t>(round * 397 % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped with code " << WEXITSTATUS(status);
        while (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
        ::close(fds[0]);
        ASSERT_GT(last, 0);
        if (fs::exists(path_ + "-journal")) ++hotJournals;

        PreferenceStore store;
        StoreFile file(store);
        ASSERT_EQ(file.open(path_), Opened::Loaded);
        std::int32_t got = store.getInt("n");
        // The flush after the last one reported may have completed just before the kill.
        EXPECT_TRUE(got == last || got == last + 1) << "read " << got << ", last reported " << last;
        for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.getInt("k" + std::to_string(k)), got) << k;
        EXPECT_EQ(store.getText("text"), std::string(kTextSize, static_cast<char>('a' + got % 26)));
        EXPECT_EQ(store.getFloat("half"), static_cast<float>(got) * 0.5f);
    }
    EXPECT_TRUE(errorLines().empty()) << errorLines().front();
    std::cout << "[   INFO   ] killed mid-transaction (hot journal left) in " << hotJournals
              << " of " << kRounds << " rounds\n";
}

TEST_F(StoreFileTest, AFailedFlushKeepsTheValuesAndTheNextOneWritesThem) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    store.setInt("a", 1);
    store.setInt("b", 2);
    ASSERT_TRUE(file.flush());

    store.eraseAll();
    store.setInt("c", 3);
    // A folder where SQLite must create its journal: the transaction cannot start writing.
    // (Permissions would not stop a test run as root.)
    fs::create_directory(path_ + "-journal");
    EXPECT_FALSE(file.flush());
    EXPECT_TRUE(anyLineHas(errorLines(), "flush to " + path_ + " failed")) << errorLines().size();
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.snapshot(), (std::map<std::string, PrefValue>{{"c", 3}}));

    // The loop retries after an interval, not on every frame.
    log().clearCapture();
    EXPECT_FALSE(file.tick(100.0));
    EXPECT_FALSE(file.tick(102.0));
    EXPECT_EQ(errorLines().size(), 1u);
    EXPECT_FALSE(file.tick(103.9));
    EXPECT_EQ(errorLines().size(), 1u);

    fs::remove(path_ + "-journal");
    // Nothing of the failed transaction reached the file.
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"a", 1}, {"b", 2}}));

    store.setInt("c", 4);            // newer than the failed flush
    EXPECT_FALSE(file.tick(104.0));  // two failures in a row: four seconds to the next try
    EXPECT_TRUE(file.tick(106.0));
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"c", 4}}));
}

// A disk that keeps refusing is tried after 2, 4, 8 ... seconds, at most a minute apart; the
// reason stays for the user to see until a flush succeeds.
TEST_F(StoreFileTest, FailedFlushesBackOffAndSayWhy) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    EXPECT_EQ(file.saveProblem(), "");
    fs::create_directory(path_ + "-journal");
    store.setInt("a", 1);
    file.tick(0);
    std::vector<double> tries;
    for (int tenth = 1; tenth <= 3000; ++tenth) {
        double now = tenth / 10.0;
        std::size_t before = errorLines().size();
        file.tick(now);
        if (errorLines().size() > before) tries.push_back(now);
    }
    EXPECT_EQ(tries, (std::vector<double>{2, 4, 8, 16, 32, 64, 124, 184, 244}));
    EXPECT_NE(file.saveProblem(), "");
    fs::remove(path_ + "-journal");
    EXPECT_TRUE(file.tick(400));
    EXPECT_EQ(file.saveProblem(), "");
}

TEST_F(StoreFileTest, AnUnreachableFileRunsFromMemoryUntilItCanBeWritten) {
    const std::string notAFolder = dir_.path() + "/data";
    writeBytes(notAFolder, "a file where the data folder should be");
    const std::string path = notAFolder + "/prefs.db";

    PreferenceStore store;
    StoreFile file(store);
    EXPECT_EQ(file.open(path), Opened::Defaults);
    EXPECT_TRUE(anyLineHas(errorLines(), "cannot be opened"));
    EXPECT_TRUE(anyLineHas(errorLines(), "starting from defaults"));
    EXPECT_EQ(readBytes(notAFolder), "a file where the data folder should be");

    store.setInt("gold", 70);
    EXPECT_FALSE(file.flush());
    EXPECT_EQ(store.getInt("gold"), 70);

    fs::remove(notAFolder);
    fs::create_directory(notAFolder);
    EXPECT_TRUE(file.flush());
    PreferenceStore again;
    StoreFile other(again);
    EXPECT_EQ(other.open(path), Opened::Loaded);
    EXPECT_EQ(again.getInt("gold"), 70);
}

TEST_F(StoreFileTest, AFileRemovedWhileOpenIsWrittenAnewInFull) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path_);
    store.setInt("a", 1);
    ASSERT_TRUE(file.flush());

    fs::remove(path_);
    store.setInt("b", 2);
    ASSERT_TRUE(file.flush());
    EXPECT_TRUE(anyLineHas(errorLines(), "removed or replaced"));
    EXPECT_EQ(reread(), (std::map<std::string, PrefValue>{{"a", 1}, {"b", 2}}));
}

// The damaged copies moved aside beside the file.
std::vector<fs::path> brokenCopies(const std::string& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.find("-journal") == std::string::npos)
            out.push_back(entry.path());
    }
    return out;
}

// A store with the given values, quit cleanly, so that file and backup copy both hold them.
void quitWith(const std::string& path, const std::map<std::string, PrefValue>& values) {
    PreferenceStore store;
    StoreFile file(store);
    file.open(path);
    for (const auto& [key, value] : values) {
        if (auto i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
        if (auto f = std::get_if<float>(&value)) store.setFloat(key, *f);
        if (auto t = std::get_if<std::string>(&value)) store.setText(key, *t);
    }
    ASSERT_TRUE(file.closeClean());
}

TEST_F(StoreFileTest, AMissingFileComesBackFromTheBackupCopy) {
    const std::map<std::string, PrefValue> quit = {{"gold", 1234}, {"name", std::string("Ece")}};
    quitWith(path_, quit);
    fs::remove(path_);

    PreferenceStore store;
    StoreFile file(store);
    EXPECT_EQ(file.open(path_), Opened::FromBackup);
    EXPECT_EQ(store.snapshot(), quit);
    EXPECT_TRUE(anyLineHas(errorLines(), "is missing; values restored from the backup copy"));
    // The next clean quit writes the restored values, not an empty store, over the copy.
    ASSERT_TRUE(file.closeClean());
    EXPECT_EQ(reread(), quit);
    fs::remove(path_);
    EXPECT_EQ(reread(Opened::FromBackup), quit);
}

// Gold 300 at the last clean quit (the backup copy), 1234 in the file since.
void playedOnAfterTheLastQuit(const std::string& path) {
    quitWith(path, {{"gold", 300}});
    PreferenceStore store;
    StoreFile file(store);
    file.open(path);
    store.setInt("gold", 1234);
    ASSERT_TRUE(file.flush());
}

// Holds SQLite's exclusive lock on a file, as another program in the middle of a write does.
class LockHolder {
  public:
    explicit LockHolder(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LockHolder() { release(); }
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(StoreFileTest, AFileBusyForAMomentAtStartIsWaitedFor) {
    playedOnAfterTheLastQuit(path_);
    LockHolder lock(path_);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        lock.release();
    });
    PreferenceStore store;
    StoreFile file(store);
    Opened opened = file.open(path_);
    release.join();
    EXPECT_EQ(opened, Opened::Loaded);
    EXPECT_EQ(store.getInt("gold"), 1234);
}

TEST_F(StoreFileTest, AFileThatStaysBusyIsNeverReplacedByTheBackup) {
    playedOnAfterTheLastQuit(path_);
    const std::string backupBytes = readBytes(StoreFile::backupPath(path_));
    LockHolder lock(path_);
    PreferenceStore store;
    StoreFile file(store);
    file.busyWaitSeconds = 0.3;
    EXPECT_EQ(file.open(path_), Opened::InUse);
    EXPECT_TRUE(anyLineHas(errorLines(), "in use"));
    EXPECT_EQ(store.getInt("gold"), 300);  // the run plays on with the last clean quit's values
    lock.release();

    store.setInt("gold", 250);
    EXPECT_FALSE(file.flush());
    EXPECT_FALSE(file.tick(1000.0));
    EXPECT_FALSE(file.closeClean());
    EXPECT_EQ(reread()["gold"], PrefValue(1234));
    EXPECT_EQ(readBytes(StoreFile::backupPath(path_)), backupBytes);
}

TEST_F(StoreFileTest, NoMutationOfTheFileChangesAValueSilently) {
    std::map<std::string, PrefValue> values;
    for (int i = 0; i < 40; ++i) {
        values["int" + std::to_string(i)] = 1000 + i;
        values["float" + std::to_string(i)] = 0.25f * static_cast<float>(i);
        values["text" + std::to_string(i)] = "wish number " + std::to_string(i) + " ğüşiöç";
    }
    quitWith(path_, values);
    const std::string good = readBytes(path_);
    const std::string backup = StoreFile::backupPath(path_);
    const std::string goodBackup = readBytes(backup);

    std::mt19937 random(20261224);
    int silent = 0, loaded = 0, restored = 0;
    for (int round = 0; round < 400; ++round) {
        std::string bytes = good;
        int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f) {
            // Half of the flips land in the last pages, where the rows are.
            std::size_t from = random() % 2 ? bytes.size() / 2 : 0;
            std::size_t at = from + random() % (bytes.size() - from);
            bytes[at] = static_cast<char>(bytes[at] ^ (1u << (random() % 8)));
        }
        for (const auto& entry : fs::directory_iterator(dir_.path()))
            if (entry.path().filename() != "prefs.db") fs::remove_all(entry.path());
        writeBytes(path_, bytes);
        writeBytes(backup, goodBackup);

        PreferenceStore store;
        StoreFile file(store);
        Opened opened = file.open(path_);
        if (store.snapshot() != values) ++silent;
        if (opened == Opened::Loaded) ++loaded;
        if (opened == Opened::FromBackup) ++restored;
    }
    EXPECT_EQ(silent, 0) << loaded << " loaded, " << restored << " restored from the backup";
    std::cout << "[   INFO   ] of 400 mutated files " << loaded << " loaded unchanged, " << restored
              << " restored from the backup\n";
}

// Sets or clears the file's immutable flag (which even root cannot write past); false where the
// file system or the user's rights do not allow it.
bool setImmutable(const std::string& path, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

// A file the run may read but not write (no write permission, or a read-only mount) is left
// alone, and the user is told that this run's progress is not saved.
TEST_F(StoreFileTest, AFileThatCannotBeWrittenIsAProblemToShow) {
    playedOnAfterTheLastQuit(path_);
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    const bool root = ::geteuid() == 0;
    if (root && !setImmutable(path_, true)) GTEST_SKIP() << "root writes any file here";
    PreferenceStore store;
    StoreFile file(store);
    EXPECT_EQ(file.open(path_), Opened::InUse);
    EXPECT_EQ(store.getInt("gold"), 1234);
    EXPECT_NE(file.saveProblem(), "");
    store.setInt("gold", 1300);
    EXPECT_FALSE(file.flush());
    EXPECT_NE(file.saveProblem(), "");
    if (root) setImmutable(path_, false);
    ::chmod(path_.c_str(), 0644);
    EXPECT_EQ(reread()["gold"], PrefValue(1234));
}

// A link in place of the file whose target is gone is a missing file: the backup copy comes
// back, and the clean quit does not write an empty store over it.
TEST_F(StoreFileTest, ALinkToAMissingFileIsAMissingFile) {
    std::map<std::string, PrefValue> quit;
    for (int i = 0; i < 20; ++i) quit["row" + std::to_string(i)] = i;
    quitWith(path_, quit);
    fs::remove(path_);
    fs::create_symlink(dir_.path() + "/elsewhere/prefs.db", path_);
    {
        PreferenceStore store;
        StoreFile file(store);
        EXPECT_EQ(file.open(path_), Opened::FromBackup);
        EXPECT_EQ(store.snapshot(), quit);
        EXPECT_TRUE(anyLineHas(errorLines(), "is a link to a missing file"));
        file.closeClean();
    }
    PreferenceStore backup;
    StoreFile copy(backup);
    fs::remove(path_);
    fs::copy_file(StoreFile::backupPath(path_), dir_.path() + "/copy.db");
    EXPECT_EQ(copy.open(dir_.path() + "/copy.db"), Opened::Loaded);
    EXPECT_EQ(backup.snapshot(), quit);
}

// However a run came to start empty, its quit never writes over a backup copy that holds
// values.
TEST_F(StoreFileTest, ARunThatStartedEmptyKeepsABackupThatIsNot) {
    quitWith(dir_.path() + "/old.db", {{"gold", 300}});
    PreferenceStore store;
    StoreFile file(store);
    ASSERT_EQ(file.open(path_), Opened::Created);
    fs::copy_file(StoreFile::backupPath(dir_.path() + "/old.db"), StoreFile::backupPath(path_));
    store.setText("name", "Ece");
    EXPECT_TRUE(file.closeClean());
    EXPECT_TRUE(anyLineHas(errorLines(), "backup copy kept"));
    fs::remove(path_);
    EXPECT_EQ(reread(Opened::FromBackup), (std::map<std::string, PrefValue>{{"gold", 300}}));

    // With no copy to keep, a store that started empty is backed up as usual.
    fs::remove(StoreFile::backupPath(path_));
    fs::remove(path_);
    PreferenceStore played;
    StoreFile second(played);
    ASSERT_EQ(second.open(path_), Opened::Created);
    played.setInt("gold", 5);
    EXPECT_TRUE(second.closeClean());
    fs::remove(path_);
    EXPECT_EQ(reread(Opened::FromBackup), (std::map<std::string, PrefValue>{{"gold", 5}}));
}

TEST_F(StoreFileTest, AFileThatSqliteWouldOnlyReadHasItsValuesWrittenAnew) {
    // Byte 18 of the header: the file format SQLite needs to write the file. One it does not
    // know lets it read the file but not write it, so every flush of the run would fail.
    playedOnAfterTheLastQuit(path_);
    std::string bytes = readBytes(path_);
    bytes[18] = 3;
    writeBytes(path_, bytes);

    PreferenceStore store;
    StoreFile file(store);
    EXPECT_EQ(file.open(path_), Opened::Loaded);
    EXPECT_EQ(store.getInt("gold"), 1234);
    EXPECT_TRUE(anyLineHas(errorLines(), "can be read but not written"));
    store.setInt("gold", 1300);
    EXPECT_TRUE(file.closeClean());
    EXPECT_EQ(reread()["gold"], PrefValue(1300));
    EXPECT_EQ(brokenCopies(dir_.path(), "prefs.db.broken-").size(), 1u);
}

TEST_F(StoreFileTest, ATextOfInvalidBytesReadsAsReplacementCharacters) {
    quitWith(path_, {{"name", std::string("placeholder")}});
    const std::string broken = "b" + std::string(3, '\x80');
    const PrefValue raw = broken;
    sqlExec(path_, "UPDATE prefs SET value = CAST(X'62808080' AS TEXT), checksum = " +
                       std::to_string(zuvo::rowChecksum("name", raw)) + " WHERE key = 'name'");
    retotal(path_);
    auto read = reread();
    EXPECT_EQ(read["name"], PrefValue(std::string("b\uFFFD\uFFFD\uFFFD")));
    EXPECT_TRUE(anyLineHas(errorLines(), "\"name\" is not valid UTF-8"));
}

TEST_F(StoreFileTest, FilesOfEarlierLayoutsAreReadAndGainTheirChecks) {
    const std::string gold = std::to_string(zuvo::rowChecksum("gold", 40));
    const std::string name = std::to_string(zuvo::rowChecksum("name", std::string("Can")));
    struct Layout {
        int version;
        std::string sql;
    };
    const Layout layouts[] = {
        {1,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value ANY)"
         " STRICT, WITHOUT ROWID;"
         "INSERT INTO prefs VALUES('gold', 'int', 40), ('name', 'text', 'Can');"},
        {2,  // checksums per row, no total
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value ANY,"
         " checksum INTEGER) STRICT, WITHOUT ROWID;"
         "INSERT INTO prefs VALUES('gold', 'int', 40, " +
             gold + "), ('name', 'text', 'Can', " + name + ");"},
    };
    const std::map<std::string, PrefValue> values = {{"gold", 40}, {"name", std::string("Can")}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.version);
        fs::remove(path_);
        writeBytes(path_, "");
        sqlExec(path_, layout.sql + "PRAGMA application_id = 1517647471; PRAGMA user_version = " +
                           std::to_string(layout.version) + ";");
        EXPECT_EQ(reread(), values);
        EXPECT_EQ(reread(), values);  // as the layout of today
        // From then on the rows are checked, and so is their number.
        sqlExec(path_, "DELETE FROM prefs WHERE key = 'name'");
        reread(Opened::Defaults);
        EXPECT_TRUE(anyLineHas(errorLines(), "do not add up"));
        for (const auto& p : brokenCopies(dir_.path(), "prefs.db.broken-")) fs::remove(p);
    }
    // A row changed after the upgrade is damage too.
    fs::remove(path_);
    writeBytes(path_, "");
    sqlExec(path_, layouts[0].sql + "PRAGMA application_id = 1517647471; PRAGMA user_version = 1;");
    EXPECT_EQ(reread(), values);
    sqlExec(path_, "UPDATE prefs SET value = 41 WHERE key = 'gold'");
    reread(Opened::Defaults);
    EXPECT_TRUE(anyLineHas(errorLines(), "checksum of \"gold\" does not match"));
}

// Damage done to the file between two runs, and which backup copy the clean quit left.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

enum class Backup { None, Good, Damaged };

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}
void PrintTo(Backup backup, std::ostream* out) {
    *out << static_cast<int>(backup);
}

const Damage kDamages[] = {
    {"not_a_database",
     [](const std::string& path) {
         std::string text;
         for (int i = 0; i < 400; ++i) text += "this is not a database\n";
         writeBytes(path, text);
     }},
    {"emptied", [](const std::string& path) { fs::resize_file(path, 0); }},
    {"truncated", [](const std::string& path) { fs::resize_file(path, 4096 + 100); }},
    {"other_program",
     [](const std::string& path) {
         fs::remove(path);
         writeBytes(path, "");
         sqlExec(path, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('hello');");
     }},
    {"newer_layout", [](const std::string& path) { sqlExec(path, "PRAGMA user_version = 4"); }},
    {"bad_value",
     [](const std::string& path) {
         sqlExec(path, "UPDATE prefs SET value = 'lots' WHERE key = 'gold'");
     }},
    {"row_removed",
     [](const std::string& path) { sqlExec(path, "DELETE FROM prefs WHERE key = 'gold'"); }},
    {"folder",
     [](const std::string& path) {
         fs::remove(path);
         fs::create_directory(path);
         writeBytes(path + "/inside", "kept");
     }},
};

class DamagedFileTest : public StoreFileTest,
                        public ::testing::WithParamInterface<std::tuple<Damage, Backup>> {};

TEST_P(DamagedFileTest, IsMovedAsideAndTheBackupOrTheDefaultsTakeOver) {
    const auto& [damage, backup] = GetParam();
    const std::map<std::string, PrefValue> quit = {
        {"gold", 120}, {"name", std::string("Ayşe")}, {"pct", 57.5f}};
    {
        PreferenceStore store;
        StoreFile file(store);
        file.open(path_);
        // Many rows, so that the file spans several pages and a cut loses some of them.
        for (int i = 0; i < 300; ++i)
            store.setText("filler" + std::to_string(i), std::string(60, 'f'));
        ASSERT_TRUE(file.flush());
        store.eraseAll();
        for (const auto& [key, value] : quit) {
            if (auto i = std::get_if<std::int32_t>(&value)) store.setInt(key, *i);
            if (auto f = std::get_if<float>(&value)) store.setFloat(key, *f);
            if (auto t = std::get_if<std::string>(&value)) store.setText(key, *t);
        }
        for (int i = 0; i < 300; ++i)
            store.setText("filler" + std::to_string(i), std::string(60, 'g'));
        ASSERT_TRUE(file.closeClean());
    }
    std::map<std::string, PrefValue> expected = quit;
    for (int i = 0; i < 300; ++i) expected["filler" + std::to_string(i)] = std::string(60, 'g');
    const std::string backupFile = StoreFile::backupPath(path_);
    ASSERT_TRUE(fs::is_regular_file(backupFile));
    if (backup == Backup::None) fs::remove(backupFile);
    if (backup == Backup::Damaged) writeBytes(backupFile, "garbage where the copy was");

    damage.apply(path_);
    const bool isFile = fs::is_regular_file(path_);
    const std::string damagedBytes = isFile ? readBytes(path_) : "";
    log().clearCapture();

    PreferenceStore store;
    StoreFile file(store);
    Opened opened = file.open(path_);
    auto errors = errorLines();
    EXPECT_TRUE(anyLineHas(errors, "moved aside")) << (errors.empty() ? "" : errors.front());

    auto aside = brokenCopies(dir_.path(), "prefs.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    if (isFile)
        EXPECT_EQ(readBytes(aside[0]), damagedBytes);
    else
        EXPECT_EQ(readBytes(aside[0].string() + "/inside"), "kept");

    if (backup == Backup::Good) {
        EXPECT_EQ(opened, Opened::FromBackup);
        EXPECT_EQ(store.snapshot(), expected);
    } else {
        EXPECT_EQ(opened, Opened::Defaults);
        EXPECT_TRUE(store.snapshot().empty());
        EXPECT_TRUE(anyLineHas(errors, "starting from defaults"));
    }
    // A damaged copy is kept too: the next clean quit would write over it.
    EXPECT_EQ(brokenCopies(dir_.path(), "prefs.db.bak.broken-").size(),
              backup == Backup::Damaged ? 1u : 0u);

    // What was recovered is in a fresh file at once, not only after the next change.
    log().clearCapture();
    EXPECT_EQ(reread(), store.snapshot());
    EXPECT_TRUE(errorLines().empty());
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Damage, Backup>>& info) {
    static const char* const backups[] = {"no_backup", "backup", "damaged_backup"};
    return std::string(std::get<0>(info.param).name) + "_" +
           backups[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFileTest,
                         ::testing::Combine(::testing::ValuesIn(kDamages),
                                            ::testing::Values(Backup::None, Backup::Good,
                                                              Backup::Damaged)),
                         caseName);

}  // namespace
