/*
 * Carries one JSON message per connection over a Unix stream socket, with both ends in one place.
 * The constructor opens the socket and starts a thread that serves one client at a time: it checks
 * the peer's user, reads until the sender closes its writing half, posts the message to the frame
 * loop and answers "ok" or "busy". sendPush() is the other end and turns that answer into words
 * for a person. For shutdown, a byte in the wake pipe ends the thread's polls and stopping_ ends
 * its wait for the frame loop.
 */
#include "app/PushSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace zuvo {

namespace {

// A stable name for the folder, so that the app and `zuvo push` of any build agree on it.
std::string folderHash(const std::string& text) {
    // Both programs must compute the same value, so a change to either constant would keep an app
    // and a `zuvo push` of different builds from finding each other. Unsigned overflow wraps,
    // which the hash relies on.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminating zero.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// False when the path and its terminating zero do not fit in sun_path: with Linux's 108 bytes, 107
// is the longest path.
bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Why `path` (a folder or a socket, as `type` says) is not the user's alone, or empty when it
// is; a missing one is "absent".
std::string notTheUsersAlone(const std::string& path, mode_t type, const char* what) {
    struct stat st {};
    // lstat does not follow links, so a link in the place of the folder or socket is reported as
    // not being one.
    if (::lstat(path.c_str(), &st) != 0) return "absent";
    if ((st.st_mode & S_IFMT) != type)
        return std::string("the ") + what + " " + path + " is not a " + what;
    if (st.st_uid != ::getuid())
        return std::string("the ") + what + " " + path + " does not belong to this user";
    // Any right for group or others counts: 0755 & 0077 leaves 0055 and is reported, 0700 leaves
    // nothing and passes.
    if ((st.st_mode & 0077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("the ") + what + " " + path + " is open to other users (mode " + mode +
               ")";
    }
    return {};
}

void setPatience(int fd, int option, std::chrono::milliseconds patience) {
    // Whole seconds and the rest in microseconds: 2500 ms becomes 2 s and 500000 us.
    timeval limit{static_cast<time_t>(patience.count() / 1000),
                  static_cast<suseconds_t>(patience.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
}

// What the frame loop and the socket's thread share about one message.
struct Handover {
    // Waiting is left once, under the mutex: the frame loop sets Taken or the socket's thread sets
    // Dropped, and whichever comes second abides by it.
    enum class State { Waiting, Taken, Dropped };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Waiting;
};

}  // namespace

std::string pushSocketPath(const std::string& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = runtime && *runtime ? std::string(runtime) + "/zuvo"
                                             : "/tmp/zuvo-" + std::to_string(::getuid());
    std::error_code ec;
    // Resolved first, so that a link to an existing folder and the folder itself lead to the same
    // socket. If that fails, the path is hashed as given.
    std::string data = std::filesystem::weakly_canonical(dataFolder, ec).string();
    return folder + "/push-" + folderHash(ec ? dataFolder : data) + ".sock";
}

// Each failure logs, leaves fd_ at -1 and returns, so listening() is false and the destructor has
// nothing to undo. The thread starts last, when the descriptors it polls are in place.
PushSocket::PushSocket(std::string path, Post post, std::function<void(const PushMessage&)> deliver)
    : path_(std::move(path)), post_(std::move(post)), deliver_(std::move(deliver)) {
    auto folder = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);  // closed to others from the start; checked below either way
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
    // Makes the socket file 0600 from the moment bind creates it (0777 without 0177); sendPush()
    // refuses one that is open to others. The mask belongs to the whole process, so it is put back
    // right after.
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
    thread_ = std::thread([this] { serve(); });
}

PushSocket::~PushSocket() {
    if (fd_ < 0) return;
    // Set before the wake byte, so that a thread waiting in handOn() gives up as well. The
    // descriptors are closed only after the join, because the thread uses them until then.
    stopping_ = true;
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
        // The byte is never read out of the pipe, so a wake seen first in takeOne() still ends
        // this loop.
        if (fds[1].revents) return;
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        takeOne(client);
        ::close(client);
    }
}

// The early returns send no reply; the caller closes the connection, and a sender waiting for its
// answer reports that as a refusal.
void PushSocket::takeOne(int client) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::getuid()) {
        log().error("push message refused: the sender is not this user");
        return;
    }
    // The whole message must come within the sender's patience: one that trickles is dropped
    // rather than holding the socket.
    const auto deadline = std::chrono::steady_clock::now() + kSenderPatience;
    std::string text;
    char buffer[4096];
    for (;;) {
        // Worked out afresh each round against a fixed deadline: after 1500 ms of slow pieces only
        // 500 ms remain, however recently the last piece came.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fds[2] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = left.count() > 0 ? ::poll(fds, 2, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        // When poll timed out or was skipped, revents is still zero from the initializer, and the
        // timeout below applies.
        if (fds[1].revents) return;
        if (ready <= 0) {
            log().error("push message refused: not sent within " +
                        std::to_string(kSenderPatience.count() / 1000) + " seconds");
            return;
        }
        ssize_t n = ::read(client, buffer, sizeof buffer);
        // Zero is the sender's shutdown, the normal end of a message. A read error ends here too,
        // and the parser judges what has arrived.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Checked after each piece, so the text never grows past the limit by more than one
        // buffer: 16384 + 4096 = 20480 bytes.
        if (text.size() > kMaxMessageBytes) {
            log().error("push message refused: longer than " + std::to_string(kMaxMessageBytes) +
                        " bytes");
            return;
        }
    }
    // With exceptions off, broken or empty input yields a discarded value, which is not an object
    // and is refused below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("sender") || !j["sender"].is_string() ||
        !j.contains("text") || !j["text"].is_string()) {
        log().error("push message refused: not a message");
        return;
    }
    const bool taken = handOn({j["sender"].get<std::string>(), j["text"].get<std::string>()});
    if (!taken) log().error("push message not taken: the app did not come to it in time");
    const std::string reply = taken ? "ok\n" : "busy\n";
    setPatience(client, SO_SNDTIMEO, kSenderPatience);
    // Without MSG_NOSIGNAL, a sender that has already gone would end the app with SIGPIPE.
    if (::send(client, reply.data(), reply.size(), MSG_NOSIGNAL) < 0)
        log().error("push socket: the sender left");
}

bool PushSocket::handOn(PushMessage message) {
    auto handover = std::make_shared<Handover>();
    // The task may run after this method has returned, so it shares ownership of the handover and
    // holds its own copies of the message and the callback.
    post_([handover, deliver = deliver_, message = std::move(message)] {
        {
            std::lock_guard lock(handover->mutex);
            if (handover->state != Handover::State::Waiting) return;
            handover->state = Handover::State::Taken;
        }
        // Told before delivering and outside the lock, so the sender's answer does not wait for
        // what `deliver` does.
        handover->changed.notify_all();
        deliver(message);
    });
    std::unique_lock lock(handover->mutex);
    const auto deadline = std::chrono::steady_clock::now() + kHandOnPatience;
    // Looked at now and then, so that a closing app does not wait out the whole patience.
    while (handover->state == Handover::State::Waiting && !stopping_ &&
           std::chrono::steady_clock::now() < deadline)
        handover->changed.wait_for(lock, std::chrono::milliseconds(50));
    // Read under the lock, so a message taken at the last moment still counts. Otherwise Dropped
    // makes the late task return, and a "busy" is not followed by a delivery.
    if (handover->state == Handover::State::Taken) return true;
    handover->state = Handover::State::Dropped;
    return false;
}

std::string sendPush(const std::string& path, const PushMessage& message,
                     std::chrono::milliseconds patience) {
    sockaddr_un address{};
    if (!fillAddress(path, address)) return "the socket path is too long: " + path;
    // Whoever could make the folder or the socket could read what is sent: only the user's own.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    for (const auto& why : {notTheUsersAlone(folder, S_IFDIR, "folder"),
                            notTheUsersAlone(path, S_IFSOCK, "socket")}) {
        if (why == "absent") return "no running zuvo listens at " + path;
        if (!why.empty()) return "not sending: " + why;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::strerror(errno);
    setPatience(fd, SO_SNDTIMEO, patience);  // also bounds connecting to a full backlog
    setPatience(fd, SO_RCVTIMEO, patience);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Kept before close, which may change errno. EAGAIN means the backlog stayed full for the
        // whole patience.
        const bool slow = errno == EAGAIN;
        ::close(fd);
        return slow ? "the running zuvo at " + path + " did not answer"
                    : "no running zuvo listens at " + path;
    }
    // The file checks above look at the path; this asks the kernel whose process is at the other
    // end.
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
        ::close(fd);
        return "not sending: the socket " + path + " is held by another user";
    }
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    std::string text = nlohmann::json{{"sender", message.sender}, {"text", message.text}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The shutdown marks the end of the message. Without it takeOne() would read on until its
    // deadline and refuse.
    bool sent =
        ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()) &&
        ::shutdown(fd, SHUT_WR) == 0;
    char reply[8] = {};
    // The default patience of 5000 ms outlasts what the app may spend on this message, 2000 ms
    // reading and 2000 ms handing on, so "busy" can still arrive.
    ssize_t n = sent ? ::read(fd, reply, sizeof reply - 1) : -1;
    const bool slow = n < 0 && errno == EAGAIN;
    ::close(fd);
    const std::string answer = n > 0 ? std::string(reply, static_cast<std::size_t>(n)) : "";
    if (answer == "ok\n") return {};
    if (slow) return "the running zuvo at " + path + " did not answer";
    if (answer == "busy\n")
        return "the running zuvo did not take the message in time (see its log)";
    return "the running zuvo refused the message (see its log)";
}

}  // namespace zuvo
