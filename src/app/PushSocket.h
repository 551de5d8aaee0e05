#pragma once
// Push messages from this machine's own user: a local socket in the runtime folder, owner-only,
// on which `zuvo push` hands a message to the app that runs on the same data folder. A peer of
// another user is refused even where the folder's permissions would let it connect, and
// `zuvo push` sends only to a socket and folder that are the user's alone, to an app of the
// same user. A message is acknowledged once the frame loop has taken it, and no wait on either
// side is longer than a few seconds.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/services/Push.h"

namespace zuvo {

// The socket of the app that keeps its data in `dataFolder`.
std::string pushSocketPath(const std::string& dataFolder);

class PushSocket {
  public:
    // The longest message taken; a longer one is refused whole.
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    // How long a sender may take to send its message, and the frame loop to take it.
    static constexpr std::chrono::milliseconds kSenderPatience{2000};
    static constexpr std::chrono::milliseconds kHandOnPatience{2000};

    // Runs a task on the frame loop (from the socket's thread).
    using Post = std::function<void(std::function<void()>)>;

    // Listens at `path` on a thread of its own. Each message is posted with `post`, and
    // `deliver` runs on the frame loop; a message that the loop has not taken within
    // kHandOnPatience is not acknowledged, and is not delivered when the loop comes back.
    PushSocket(std::string path, Post post, std::function<void(const PushMessage&)> deliver);
    ~PushSocket();
    PushSocket(const PushSocket&) = delete;
    PushSocket& operator=(const PushSocket&) = delete;

    // False (with a log line) when the socket could not be opened.
    [[nodiscard]] bool listening() const { return fd_ >= 0; }

  private:
    void serve();
    void takeOne(int client);
    [[nodiscard]] bool handOn(PushMessage message);

    std::string path_;
    Post post_;
    std::function<void(const PushMessage&)> deliver_;
    int fd_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Sends one message to the app listening at `path`, waiting at most `patience` for each step.
// Empty once the app has taken it, or why it was not sent or not taken.
std::string sendPush(const std::string& path, const PushMessage& message,
                     std::chrono::milliseconds patience = std::chrono::milliseconds(5000));

}  // namespace zuvo
