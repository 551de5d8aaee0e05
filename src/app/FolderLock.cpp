#include "app/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zuvo {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::take(const std::string& folder, std::string& why) {
    const std::string path = folder + "/zuvo.lock";
    // Close-on-exec: a browser started from the app must not keep the folder locked.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "the lock file " + path + " cannot be made (" + std::strerror(errno) +
              "); running without protection against a second run";
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        char pid[32] = {};
        ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        if (error != EWOULDBLOCK) {
            why = "the lock file " + path + " cannot be locked (" + std::strerror(error) +
                  "); running without protection against a second run";
            return Result::Unavailable;
        }
        std::string holder = n > 0 ? std::string(pid, static_cast<std::size_t>(n)) : "";
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            holder.pop_back();
        why = "zuvo is already running with the data folder " + folder +
              (holder.empty() ? "" : " (process " + holder + ")") + "; close it first";
        return Result::HeldByAnother;
    }
    // The holder's process number, for the message of a second run.
    const std::string self = std::to_string(::getpid()) + "\n";
    // Without it only the second run's message lacks the number.
    [[maybe_unused]] bool noted =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, self.data(), self.size(), 0) > 0;
    fd_ = fd;
    why.clear();
    return Result::Taken;
}

}  // namespace zuvo
