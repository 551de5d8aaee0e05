#include "platform/store/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/StdCompat.h"
#include "platform/core/Utf8.h"
#include "platform/store/RowChecksum.h"

// The journal: SQLite's default rollback journal (journal_mode=DELETE) with synchronous=FULL.
// A commit is on the disk when it returns, and a process killed in the middle of a flush
// leaves a hot journal that the next open rolls back, so the file always holds the last
// completed flush (FULL also holds across a power cut, not only a kill). WAL would save an
// fsync per flush, but flushes here are small and at most one every couple of seconds, and a
// single file, with no -wal and -shm files that must travel with it, keeps moving a damaged
// file aside and copying the backup simple.

namespace zuvo {

namespace fs = std::filesystem;

namespace {

constexpr int kAppId = 0x5A75766F;  // "Zuvo" in the file header: tells our files from others
// 2 added a checksum to every row: bit flips inside a row pass SQLite's own checks, and
// would otherwise load as silently changed values. 3 added the table "totals", the sum of
// every row's checksum, for the damage that makes a whole row vanish and that SQLite's checks
// let through too. Older files gain what they lack at their open.
constexpr int kLayoutVersion = 3;
constexpr int kRowCheckedLayout = 2;
constexpr int kUncheckedLayout = 1;

// What a failure says about the file: damage (move it aside), another program holding it
// locked (wait), or a passing condition (out of memory, a full disk, an I/O error, no
// permission). Only damage may cost the file.
enum class Fault { None, Damaged, Busy, Unavailable };

struct Failure {
    Fault fault = Fault::None;
    std::string why;
    explicit operator bool() const { return fault != Fault::None; }
};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Fault faultOf(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // our fixed statements fail like this only on a file of another layout
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
            return Fault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        default:
            return Fault::Unavailable;
    }
}

Failure sqlFailure(sqlite3* db, int code) {
    return {faultOf(code), sqlite3_errmsg(db)};
}

Failure damaged(std::string why) {
    return {Fault::Damaged, std::move(why)};
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

template <class Row>
Failure query(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) return sqlFailure(db, rc);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        if (Failure f = row(raw)) return f;
    if (rc != SQLITE_DONE) return sqlFailure(db, rc);
    return {};
}

Failure queryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    return query(db, sql, [&](sqlite3_stmt* s) {
        out = sqlite3_column_int64(s, 0);
        return Failure{};
    });
}

std::string columnText(sqlite3_stmt* s, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// Rows as flush() writes them: ints as integers, texts as UTF-8 text, floats as the integer
// of their 32 bits, so that every float (negative zero, NaN payloads, subnormals) reads back
// bit for bit; SQLite's REAL would turn NaN into NULL.
std::optional<PrefValue> decodeValue(sqlite3_stmt* s, const std::string& type) {
    int stored = sqlite3_column_type(s, 2);
    if (type == "text" && stored == SQLITE_TEXT) return columnText(s, 2);
    if (stored != SQLITE_INTEGER) return std::nullopt;
    std::int64_t n = sqlite3_column_int64(s, 2);
    if (type == "int" && n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(n);
    if (type == "float" && n >= 0 && n <= std::numeric_limits<std::uint32_t>::max())
        return std::bit_cast<float>(static_cast<std::uint32_t>(n));
    return std::nullopt;
}

// Columns key, type, value and (when `checked`) checksum.
Failure decodeRow(sqlite3_stmt* s, bool checked, std::map<std::string, PrefValue>& out) {
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_TEXT)
        return damaged("a row without a text key and type");
    std::string key = columnText(s, 0);
    std::string type = columnText(s, 1);
    std::optional<PrefValue> value = decodeValue(s, type);
    if (!value) return damaged("the value of \"" + key + "\" does not read as " + type);
    if (checked && (sqlite3_column_type(s, 3) != SQLITE_INTEGER ||
                    sqlite3_column_int64(s, 3) != rowChecksum(key, *value)))
        return damaged("the checksum of \"" + key + "\" does not match its value");
    out.emplace(std::move(key), std::move(*value));
    return {};
}

// Texts written by another program, or by a version that let such text in: not damage (their
// checksums hold), but the app only works with valid text.
void sanitizeTexts(std::map<std::string, PrefValue>& values) {
    for (auto& [key, value] : values)
        if (auto* text = std::get_if<std::string>(&value); text && !utf8::valid(*text)) {
            log().error("preference store: the text of \"" + key +
                        "\" is not valid UTF-8; its broken bytes read as U+FFFD");
            *text = utf8::sanitize(*text);
        }
}

void bindValue(sqlite3_stmt* s, const PrefValue& value) {
    if (auto i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(s, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        sqlite3_bind_text(s, 2, "float", 5, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, "text", 4, SQLITE_STATIC);
        sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

struct Opening {
    DbHandle db;
    std::map<std::string, PrefValue> values;
    bool created = false;
    bool readOnly = false;  // SQLite reads the file but will not write it
    dev_t device = 0;
    ino_t inode = 0;
};

// Runs `body` in one write transaction: committed when it succeeds, rolled back when it or the
// commit fails.
template <class Body>
Failure inTransaction(sqlite3* db, Body&& body) {
    int rc = exec(db, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return sqlFailure(db, rc);
    Failure f = body();
    if (!f && (rc = exec(db, "COMMIT")) != SQLITE_OK) f = sqlFailure(db, rc);
    if (f && !sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return f;
}

Failure createLayout(sqlite3* db) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value ANY,"
        " checksum INTEGER) STRICT, WITHOUT ROWID;"
        "CREATE TABLE totals(checksums INTEGER NOT NULL) STRICT;"
        "INSERT INTO totals VALUES(0);"
        "PRAGMA application_id=" +
        std::to_string(kAppId) + ";PRAGMA user_version=" + std::to_string(kLayoutVersion) +
        ";COMMIT;";
    int rc = exec(db, sql.c_str());
    if (rc == SQLITE_OK) return {};
    Failure f = sqlFailure(db, rc);
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return f;
}

// The sum (wrapping) of the checksums of the given rows.
std::int64_t totalOf(const std::map<std::string, PrefValue>& values) {
    std::uint64_t total = 0;
    for (const auto& [key, value] : values)
        total += std::bit_cast<std::uint64_t>(rowChecksum(key, value));
    return std::bit_cast<std::int64_t>(total);
}

Failure writeTotal(sqlite3* db, std::int64_t total) {
    const std::string sql = "UPDATE totals SET checksums = " + std::to_string(total);
    int rc = exec(db, sql.c_str());
    return rc == SQLITE_OK ? Failure{} : sqlFailure(db, rc);
}

// A file of an older layout gains its checksums and their total, in one transaction. Its
// rows were read with the checks its layout had and are taken as they are.
Failure upgradeLayout(sqlite3* db, std::int64_t from,
                      const std::map<std::string, PrefValue>& values) {
    return inTransaction(db, [&]() -> Failure {
        int rc = SQLITE_OK;
        if (from == kUncheckedLayout) {
            rc = exec(db, "ALTER TABLE prefs ADD COLUMN checksum INTEGER");
            if (rc != SQLITE_OK) return sqlFailure(db, rc);
            sqlite3_stmt* raw = nullptr;
            rc = sqlite3_prepare_v2(db, "UPDATE prefs SET checksum = ?2 WHERE key = ?1", -1, &raw,
                                    nullptr);
            Stmt update(raw);
            if (rc != SQLITE_OK) return sqlFailure(db, rc);
            for (const auto& [key, value] : values) {
                sqlite3_bind_text64(raw, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
                sqlite3_bind_int64(raw, 2, rowChecksum(key, value));
                if ((rc = sqlite3_step(raw)) != SQLITE_DONE) return sqlFailure(db, rc);
                sqlite3_reset(raw);
            }
        }
        rc = exec(db,
                  "CREATE TABLE totals(checksums INTEGER NOT NULL) STRICT;"
                  "INSERT INTO totals VALUES(0);");
        if (rc != SQLITE_OK) return sqlFailure(db, rc);
        if (Failure f = writeTotal(db, totalOf(values))) return f;
        const std::string version = "PRAGMA user_version=" + std::to_string(kLayoutVersion);
        if ((rc = exec(db, version.c_str())) != SQLITE_OK) return sqlFailure(db, rc);
        return {};
    });
}

// Opens a store file and reads every value. Writable: the main file, created when absent and
// set up for writing; otherwise the backup copy, read only.
Failure openFile(const std::string& path, bool writable, Opening& out) {
    struct stat info {};
    bool existed = ::stat(path.c_str(), &info) == 0;
    if (existed && !S_ISREG(info.st_mode)) return damaged("not a regular file");
    if (!existed && (errno != ENOENT || !writable))
        return {Fault::Unavailable, std::strerror(errno)};

    sqlite3* raw = nullptr;
    int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK)
        return {Fault::Unavailable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 250);  // another connection in the middle of its commit

    std::int64_t objects = 0, appId = 0, version = 0;
    if (Failure f = queryInt(raw, "SELECT count(*) FROM sqlite_schema", objects)) return f;
    if (Failure f = queryInt(raw, "PRAGMA application_id", appId)) return f;
    if (Failure f = queryInt(raw, "PRAGMA user_version", version)) return f;
    bool fresh = objects == 0 && appId == 0 && version == 0;
    // Only a file that this open created may be empty: an existing empty file is one that
    // lost its contents, and the backup is worth more than a fresh start.
    if (fresh && existed) return damaged("the file holds no preferences");
    if (!fresh && appId != kAppId) return damaged("not a preference file of this app");
    if (!fresh && (version < kUncheckedLayout || version > kLayoutVersion))
        return damaged("unknown layout version " + std::to_string(version));
    const bool checked = !fresh && version >= kRowCheckedLayout;

    if (writable) {
        if ((rc = exec(raw, "PRAGMA journal_mode=DELETE")) != SQLITE_OK) return sqlFailure(raw, rc);
        if ((rc = exec(raw, "PRAGMA synchronous=FULL")) != SQLITE_OK) return sqlFailure(raw, rc);
    }
    if (fresh) {
        if (Failure f = createLayout(raw)) {
            db.reset();
            ::unlink(path.c_str());  // our own empty file, so that the next try starts clean
            return f;
        }
        out.created = true;
    }

    bool intact = true;
    Failure f = query(raw, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        intact = intact && columnText(s, 0) == "ok";
        return Failure{};
    });
    if (f) return f;
    if (!intact) return damaged("the integrity check failed");
    std::map<std::string, PrefValue> values;
    f = query(raw,
              checked || fresh ? "SELECT key, type, value, checksum FROM prefs"
                               : "SELECT key, type, value FROM prefs",
              [&](sqlite3_stmt* s) { return decodeRow(s, checked, values); });
    if (f) return f;
    if (!fresh && version == kLayoutVersion) {
        std::int64_t total = 0, rows = 0;
        f = query(raw, "SELECT checksums FROM totals", [&](sqlite3_stmt* s) {
            total = sqlite3_column_int64(s, 0);
            ++rows;
            return Failure{};
        });
        if (f) return f;
        if (rows != 1 || total != totalOf(values))
            return damaged("the rows do not add up to the file's total (a row went missing)");
    }
    if (writable && !fresh && version != kLayoutVersion)
        if (Failure upgrade = upgradeLayout(raw, version, values)) return upgrade;

    out.readOnly = writable && sqlite3_db_readonly(raw, "main") == 1;
    if (::stat(path.c_str(), &info) == 0) {
        out.device = info.st_dev;
        out.inode = info.st_ino;
    }
    sanitizeTexts(values);
    out.db = std::move(db);
    out.values = std::move(values);
    return {};
}

Failure openWaiting(const std::string& path, double seconds, Opening& out) {
    // SQLite's busy handler waits within one statement; a file locked by another program
    // for longer than that is tried again until the deadline.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(0.0, seconds));
    for (;;) {
        Failure failure = openFile(path, true, out);
        if (failure.fault != Fault::Busy || std::chrono::steady_clock::now() >= deadline)
            return failure;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Renames a file that cannot be read (and its journal, which belongs to it) to
// "<path>.broken-YYYYMMDD-HHMMSS", never over an earlier one.
std::optional<std::string> moveAside(const std::string& path, std::string& why) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".broken-" + stamp;
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (fs::exists(fs::symlink_status(path + companion, ec)))
            fs::rename(path + companion, aside + companion, ec);
    return aside;
}

bool setAside(const std::string& path, const Failure& failure, const std::string& what) {
    std::string why;
    if (auto aside = moveAside(path, why)) {
        log().error("preference store: " + what + " " + path + " cannot be read (" + failure.why +
                    "); moved aside to " + *aside);
        return true;
    }
    log().error("preference store: " + what + " " + path + " cannot be read (" + failure.why +
                ") and cannot be moved aside (" + why + ")");
    return false;
}

bool syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

struct StoreFile::Db {
    DbHandle handle;
    Stmt upsert;  // declared after the handle, so finalized before it closes
    dev_t device = 0;
    ino_t inode = 0;

    Failure write(const PreferenceStore::Changes& changes);
};

Failure StoreFile::Db::write(const PreferenceStore::Changes& changes) {
    sqlite3* db = handle.get();
    return inTransaction(db, [&]() -> Failure {
        int rc = SQLITE_OK;
        if (changes.erasedAll && (rc = exec(db, "DELETE FROM prefs")) != SQLITE_OK)
            return sqlFailure(db, rc);
        if (!upsert && !changes.writes.empty()) {
            sqlite3_stmt* raw = nullptr;
            rc = sqlite3_prepare_v3(db,
                                    "INSERT OR REPLACE INTO prefs(key, type, value, checksum)"
                                    " VALUES(?1, ?2, ?3, ?4)",
                                    -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
            upsert.reset(raw);
            if (rc != SQLITE_OK) return sqlFailure(db, rc);
        }
        for (const auto& [key, value] : changes.writes) {
            sqlite3_stmt* s = upsert.get();
            sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            bindValue(s, value);
            sqlite3_bind_int64(s, 4, rowChecksum(key, value));
            rc = sqlite3_step(s);
            Failure f = rc == SQLITE_DONE ? Failure{} : sqlFailure(db, rc);
            sqlite3_reset(s);
            if (f) {
                sqlite3_clear_bindings(s);
                return f;
            }
        }
        if (upsert) sqlite3_clear_bindings(upsert.get());
        // Of what the file holds, which rows not written here are part of too.
        std::uint64_t total = 0;
        Failure f = query(db, "SELECT checksum FROM prefs", [&](sqlite3_stmt* s) {
            total += std::bit_cast<std::uint64_t>(sqlite3_column_int64(s, 0));
            return Failure{};
        });
        return f ? f : writeTotal(db, std::bit_cast<std::int64_t>(total));
    });
}

StoreFile::StoreFile(PreferenceStore& store) : store_(store) {}

StoreFile::~StoreFile() = default;

bool StoreFile::isOpen() const {
    return db_ != nullptr;
}

void StoreFile::close() {
    db_.reset();
}

StoreFile::Opened StoreFile::open(const std::string& path) {
    close();
    path_ = path;
    fullWrite_ = false;
    leaveFileAlone_ = false;
    dirtySince_.reset();

    struct stat info {};
    // A link whose target is gone is as missing as the file (SQLite would make an empty one
    // at the target).
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
        const bool link = ::lstat(path.c_str(), &info) == 0;
        // A file that was there before (deleted, or set aside by a run that could not make
        // the next one): the copy of the last clean quit is worth more than a fresh start.
        if (auto restored = readBackup()) {
            std::error_code ec;
            log().error(
                "preference store: file " + path +
                (link ? " is a link to a missing file (" + fs::read_symlink(path, ec).string() + ")"
                      : std::string(" is missing")) +
                "; values restored from the backup copy");
            return startFrom(std::move(*restored), Opened::FromBackup);
        }
    }

    Opening opening;
    Failure failure = openWaiting(path, busyWaitSeconds, opening);
    if (!failure && opening.readOnly) return openedReadOnly(std::move(opening.values));
    if (!failure) {
        db_ = std::make_unique<Db>();
        db_->handle = std::move(opening.db);
        db_->device = opening.device;
        db_->inode = opening.inode;
        store_.replaceAll(std::move(opening.values));
        startedEmpty_ = store_.snapshot().empty();
        return opening.created ? Opened::Created : Opened::Loaded;
    }

    if (failure.fault == Fault::Damaged) {
        setAside(path, failure, "file");
    } else if (::lstat(path.c_str(), &info) == 0) {
        // Not proven damaged: it may hold newer values than any copy, so it is never written
        // over, and this run's changes are not saved.
        leaveFileAlone_ = true;
        saveProblem_ = "the file is in use or cannot be read (" + failure.why + ")";
        log().error("preference store: file " + path + " is in use or cannot be read (" +
                    failure.why + "); it is left as it is and this run's changes are not saved");
    } else {
        log().error("preference store: file " + path + " cannot be opened (" + failure.why + ")");
    }
    auto restored = readBackup();
    if (!restored) log().error("preference store: no usable backup copy; starting from defaults");
    Opened result = leaveFileAlone_ ? Opened::InUse
                    : restored      ? Opened::FromBackup
                                    : Opened::Defaults;
    return startFrom(restored ? std::move(*restored) : std::map<std::string, PrefValue>{}, result);
}

// Every flush would fail. Without the permission to write, the file is left alone; otherwise
// its header asks for a newer SQLite or is damaged there, and its checked values go into a
// new file.
StoreFile::Opened StoreFile::openedReadOnly(std::map<std::string, PrefValue> values) {
    if (::access(path_.c_str(), W_OK) != 0) {
        leaveFileAlone_ = true;
        saveProblem_ = std::string("the file cannot be written (") + std::strerror(errno) + ")";
        log().error("preference store: file " + path_ + " cannot be written (" +
                    std::strerror(errno) +
                    "); it is left as it is and this run's changes are not saved");
        store_.replaceAll(std::move(values));
        return Opened::InUse;
    }
    std::string why;
    if (auto aside = moveAside(path_, why))
        log().error("preference store: file " + path_ +
                    " can be read but not written (its header is damaged or from a newer "
                    "version); its values go into a new file, and it is moved aside to " +
                    *aside);
    else
        log().error("preference store: file " + path_ +
                    " can be read but not written, and cannot be moved aside (" + why + ")");
    return startFrom(std::move(values), Opened::Loaded);
}

StoreFile::Opened StoreFile::startFrom(std::map<std::string, PrefValue> values, Opened result) {
    startedEmpty_ = values.empty();
    store_.replaceAll(std::move(values));
    // Into a fresh file now, rather than at the first change; when that fails, the next flush
    // tries again.
    fullWrite_ = true;
    flush();
    return result;
}

std::optional<std::map<std::string, PrefValue>> StoreFile::readBackup() {
    const std::string backup = backupPath(path_);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(backup, ec))) return std::nullopt;
    Opening opening;
    Failure failure = openFile(backup, false, opening);
    if (failure.fault == Fault::Damaged) {
        // Kept aside too, or the next clean quit would write over it.
        setAside(backup, failure, "backup copy");
        return std::nullopt;
    }
    if (failure) {
        log().error("preference store: backup copy " + backup + " cannot be opened (" +
                    failure.why + ")");
        return std::nullopt;
    }
    log().line("preference store: values restored from the backup copy " + backup);
    return std::move(opening.values);
}

bool StoreFile::connect(std::string& why) {
    Opening opening;
    Failure failure = openFile(path_, true, opening);
    if (failure.fault == Fault::Damaged && setAside(path_, failure, "file"))
        failure = openFile(path_, true, opening);
    if (failure) {
        why = failure.why;
        return false;
    }
    // What the file held is not loaded: memory is what the user has seen, and the next write
    // puts all of it in the file.
    db_ = std::make_unique<Db>();
    db_->handle = std::move(opening.db);
    db_->device = opening.device;
    db_->inode = opening.inode;
    return true;
}

bool StoreFile::flush() {
    if (!fullWrite_ && !store_.dirty()) return true;
    auto failed = [&](const std::string& why) {
        log().error("preference store: flush to " + path_ + " failed (" + why +
                    "); the values stay in memory for the next try");
        ++failedFlushes_;
        saveProblem_ = why;
        return false;
    };
    if (path_.empty()) return failed("no file was opened");
    if (leaveFileAlone_) return false;  // said once, at the open
    if (db_) {
        // A file deleted or replaced behind the app's back would take every later flush into
        // an inode nobody can reach.
        struct stat info {};
        if (::stat(path_.c_str(), &info) != 0 || info.st_dev != db_->device ||
            info.st_ino != db_->inode) {
            log().error("preference store: file " + path_ +
                        " was removed or replaced while open; writing it anew");
            close();
            fullWrite_ = true;
        }
    }
    std::string why;
    if (!db_ && !connect(why)) return failed(why);

    PreferenceStore::Changes taken = store_.takeChanges();
    Failure failure = fullWrite_ ? db_->write({true, store_.snapshot()}) : db_->write(taken);
    if (failure) {
        store_.restoreChanges(std::move(taken));
        return failed(failure.why);
    }
    fullWrite_ = false;
    dirtySince_.reset();
    failedFlushes_ = 0;
    saveProblem_.clear();
    return true;
}

bool StoreFile::tick(double secondsNow) {
    if (!fullWrite_ && !store_.dirty()) {
        dirtySince_.reset();
        return false;
    }
    if (!dirtySince_ || secondsNow < *dirtySince_) dirtySince_ = secondsNow;
    // A disk that keeps refusing is asked less and less often, not every couple of seconds.
    double wait = kFlushInterval;
    for (int i = 1; i < failedFlushes_ && wait < kLongestRetry; ++i) wait *= 2;
    if (secondsNow - *dirtySince_ < std::min(wait, kLongestRetry)) return false;
    if (flush()) return true;
    dirtySince_ = secondsNow;
    return false;
}

bool StoreFile::writeBackup() {
    const std::string target = backupPath(path_);
    const std::string temp = target + ".tmp";
    std::error_code ec;
    // A run that started empty did not know the values that the copy holds (it came about
    // after the open, or the file was lost in a way the open could not tell): it never takes
    // the copy's place. The next run, which starts from the file, writes the copy anew.
    if (startedEmpty_) {
        Opening existing;
        if (!openFile(target, false, existing) && !existing.values.empty()) {
            log().error("preference store: backup copy kept: this run started empty, and " +
                        target + " holds " + std::to_string(existing.values.size()) + " values");
            return true;
        }
    }
    fs::remove(temp, ec);  // a copy left half-written by an earlier kill
    auto fail = [&](const std::string& why) {
        log().error("preference store: backup copy " + target + " not written (" + why + ")");
        fs::remove(temp, ec);
        return false;
    };

    // The backup API copies a consistent state of the file under SQLite's locks. The copy is
    // made under another name and renamed over the old one only once it is complete and on
    // disk: a kill during a quit leaves the previous copy in place, and the new one needs no
    // journal of its own.
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle copy(raw);
    if (rc != SQLITE_OK) return fail(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    exec(raw, "PRAGMA journal_mode=OFF");
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db_->handle.get(), "main");
    if (!backup) return fail(sqlite3_errmsg(raw));
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) return fail(sqlite3_errstr(rc));
    copy.reset();
    if (!syncPath(temp, O_RDONLY)) return fail(std::strerror(errno));
    fs::rename(temp, target, ec);
    if (ec) return fail(ec.message());
    std::string folder = fs::path(target).parent_path().string();
    syncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
    return true;
}

bool StoreFile::closeClean() {
    bool ok = flush() && db_ && writeBackup();
    close();
    return ok;
}

}  // namespace zuvo
