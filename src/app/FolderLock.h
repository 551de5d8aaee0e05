#pragma once
// One run per data folder: two runs on one store would each flush over the other's results.
// The lock is an flock on "<folder>/zuvo.lock", held for the whole run and let go by the
// kernel however the run ends, so a crash never leaves a stale lock behind.
#include <string>

namespace zuvo {

class FolderLock {
  public:
    enum class Result {
        Taken,
        HeldByAnother,  // another run uses the folder: this one must not start
        Unavailable,    // no lock file can be made (read-only folder): the run goes on unlocked
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // `why` says what the outcome means for a person (empty when the lock was taken).
    Result take(const std::string& folder, std::string& why);

  private:
    int fd_ = -1;
};

}  // namespace zuvo
