/*
 * Carries one message per connection over a Unix socket whose name is derived from the data
 * folder. The sender writes JSON and closes its writing side; the listener checks the peer, reads
 * to the end, answers "ok" and calls the callback. A refusal is a close without an answer. The
 * listener handles one client at a time on its own thread, and a pipe wakes that thread when the
 * object is destroyed.
 */
#include "app/PushSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace zuvo {

namespace {

// A stable name for the folder, so that the app and `zuvo push` of any build agree on it.
std::string folderHash(const std::string& text) {
    // Fixed arithmetic that wraps at 64 bits, since std::hash may differ between libraries. The
    // result is 16 hex digits, which with the closing zero fill the 17 bytes. Changing it would
    // stop old and new builds from finding each other.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The path must fit with its closing zero, so one exactly as long as sun_path is refused rather
// than cut short.
bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

// Both sides must see the same XDG_RUNTIME_DIR to meet. With /run/user/1000 the socket lies in
// /run/user/1000/zuvo; without the variable, user 1000 gets /tmp/zuvo-1000.
std::string pushSocketPath(const std::string& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime ? std::string(runtime) + "/zuvo"
                                             : "/tmp/zuvo-" + std::to_string(::getuid());
    std::error_code ec;
    // Relative paths and symbolic links are resolved, so different spellings of one folder give
    // the same socket. If that fails, the text is hashed as given.
    std::string data = std::filesystem::weakly_canonical(dataFolder, ec).string();
    return folder + "/push-" + folderHash(ec ? dataFolder : data) + ".sock";
}

// Each early return leaves fd_ negative, which makes listening() false and the destructor do
// nothing.
PushSocket::PushSocket(std::string path, std::function<void(PushMessage)> received)
    : path_(std::move(path)), received_(std::move(received)) {
    auto folder = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    struct stat st {};
    // The folder must be ours and closed to others, or another user could stand in for the app.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        ::chmod(folder.c_str(), 0700) != 0) {
        log().error("push messages off: the folder " + folder.string() + " is not the user's own");
        return;
    }
    sockaddr_un address{};
    if (!fillAddress(path_, address)) {
        log().error("push messages off: the socket path is too long: " + path_);
        return;
    }
    ::unlink(path_.c_str());  // a socket left by a run that did not end cleanly
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The mask makes bind create the socket file with mode 0600. It applies to the whole process,
    // so it is put back right after.
    mode_t old = ::umask(0177);
    bool bound =
        fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(old);
    if (!bound || ::listen(fd_, 8) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        log().error(std::string("push messages off: the socket cannot be opened: ") +
                    std::strerror(errno));
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return;
    }
    // Started last, because serve() reads fd_ and wake_ without a lock.
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the descriptors close, so serve() never polls a closed one. The join
// also waits for a callback in progress, so the object must not be destroyed from its own
// callback.
PushSocket::~PushSocket() {
    if (fd_ < 0) return;
    char c = 0;
    if (::write(wake_[1], &c, 1) < 0) log().error("push socket: cannot wake its thread");
    thread_.join();
    ::close(fd_);
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::unlink(path_.c_str());
}

void PushSocket::serve() {
    for (;;) {
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before accepting, so shutdown goes ahead of clients still waiting.
        if (fds[1].revents) return;
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        takeOne(client);
        ::close(client);
    }
}

// The peer's user comes from the kernel, not from the message, and is checked before a byte is
// read.
void PushSocket::takeOne(int client) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::getuid()) {
        log().error("push message refused: the sender is not this user");
        return;
    }
    // A sender that stalls is dropped rather than holding the socket.
    timeval limit{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked while reading, so memory stays bounded: 16384 bytes pass, 16385 are refused.
        if (text.size() > kMaxMessageBytes) {
            log().error("push message refused: longer than " + std::to_string(kMaxMessageBytes) +
                        " bytes");
            return;
        }
    }
    // With exceptions off, bad JSON gives a discarded value, which is not an object and fails the
    // same test as a wrong shape.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("sender") || !j["sender"].is_string() ||
        !j.contains("text") || !j["text"].is_string()) {
        log().error("push message refused: not a message");
        return;
    }
    // Answered before the callback runs, so "ok" tells the sender that the message was accepted,
    // not that it was handled.
    const char ok[] = "ok\n";
    if (::write(client, ok, sizeof ok - 1) < 0) log().error("push socket: the sender left");
    received_({j["sender"].get<std::string>(), j["text"].get<std::string>()});
}

std::string sendPush(const std::string& path, const PushMessage& message) {
    sockaddr_un address{};
    if (!fillAddress(path, address)) return "the socket path is too long: " + path;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return "no running zuvo listens at " + path;
    }
    // Command line text may not be valid UTF-8; bad bytes are replaced, where the default handler
    // would throw.
    std::string text = nlohmann::json{{"sender", message.sender}, {"text", message.text}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Closing the writing side marks the end of the message. Without it, takeOne() would keep
    // reading until its two-second limit.
    bool sent = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                ::shutdown(fd, SHUT_WR) == 0;
    char reply[8] = {};
    ssize_t n = sent ? ::read(fd, reply, sizeof reply - 1) : -1;
    ::close(fd);
    // Zero bytes mean the listener closed without answering, which is how it refuses.
    if (n <= 0 || std::string(reply, static_cast<std::size_t>(n)) != "ok\n")
        return "the running zuvo refused the message (see its log)";
    return {};
}

}  // namespace zuvo
