#pragma once
// The preference store on disk: one SQLite file in the data folder. open() loads every value
// into the PreferenceStore; after that reads and writes stay in memory, and flush() writes out
// only what changed, in one transaction. The app calls tick() once a frame (a flush every
// couple of seconds while something changed), flush() when the window loses focus or is
// minimised, and closeClean() on quit and after SIGINT / SIGTERM / SIGHUP.
//
// A file that cannot be read is renamed aside (never deleted) and the values come back from
// the copy that every clean quit leaves beside it ("<file>.bak"); without a usable copy the app
// starts from a fresh install's state. A missing file (or a link to one that is gone) also
// comes back from that copy, and a run that started empty never writes its copy over one that
// holds values. A file
// that is only busy or unreadable (locked by another program, no permission) is never written
// over. Every such step is an error line in the log.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace zuvo {

class StoreFile {
  public:
    // Seconds that a change may wait in memory before tick() writes it out.
    static constexpr double kFlushInterval = 2.0;
    // After failed flushes tick() waits twice as long before each next try, up to this.
    static constexpr double kLongestRetry = 60.0;
    // The longest path of a store file: SQLite opens none longer than 504 bytes, and the backup
    // copy is made beside the file as "<file>.bak.tmp".
    static constexpr std::size_t kMostPathBytes = 504 - 8;

    enum class Opened {
        Loaded,      // the file was read
        Created,     // there was no file: a first start, with an empty store
        FromBackup,  // the file was unusable; the values are those of the last clean quit
        Defaults,    // the file was unusable and there was no usable backup: empty store
        InUse,       // the file is there but stayed busy or unreadable: the run plays on with the
                     // backup's values (or none) and never writes over the file
    };

    // How long open() waits for a file that another program holds locked.
    double busyWaitSeconds = 5.0;

    // Borrows the store, which must outlive this object.
    explicit StoreFile(PreferenceStore& store);
    // Closes the file without writing: what was not flushed is lost, as when the process is
    // killed. A clean quit calls closeClean() first.
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Opens (or creates) the file and replaces every value in the store with what it holds.
    // Call once at start, before anything writes to the store. The folder must exist. When
    // the file cannot be opened at all, the store runs from the backup or the defaults and
    // each flush tries again to open it (and then writes the whole store).
    Opened open(const std::string& path);

    // Writes what changed since the last flush. Does not touch the disk when nothing changed.
    // On failure: an error line, the values stay in memory and the next flush tries again.
    bool flush();

    // Called with the run's clock (seconds, any origin, never going back in normal use):
    // flushes once the store has had unwritten changes for kFlushInterval seconds, and after
    // failed flushes waits twice as long again each time (up to kLongestRetry) before the next
    // try. True when it flushed.
    bool tick(double secondsNow);

    // Why this run's changes are not reaching the disk (the last failure), or empty while they
    // do; for a notice to the user.
    [[nodiscard]] const std::string& saveProblem() const { return saveProblem_; }

    // A clean quit: the last flush, then the backup copy beside the file, then the file is
    // closed. True when both were written. The store keeps its values.
    bool closeClean();

    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] static std::string backupPath(const std::string& path) { return path + ".bak"; }

  private:
    struct Db;

    Opened startFrom(std::map<std::string, PrefValue> values, Opened result);
    Opened openedReadOnly(std::map<std::string, PrefValue> values);
    bool connect(std::string& why);
    std::optional<std::map<std::string, PrefValue>> readBackup();
    bool writeBackup();
    void close();

    PreferenceStore& store_;
    std::string path_;
    std::unique_ptr<Db> db_;
    // After the file was unusable, the next successful flush writes the whole store, since
    // the file on disk holds none of what memory holds.
    bool fullWrite_ = false;
    // The file could not be read but was not proven damaged either: it is never written.
    bool leaveFileAlone_ = false;
    bool startedEmpty_ = false;  // the run began with no values (so its backup may not be new)
    std::optional<double> dirtySince_;
    int failedFlushes_ = 0;  // in a row
    std::string saveProblem_;
};

}  // namespace zuvo
