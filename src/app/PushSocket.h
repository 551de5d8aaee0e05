#pragma once
// Push messages from this machine's own user: a local socket in the runtime folder, owner-only,
// on which `zuvo push` hands a message to the app that runs on the same data folder. A peer of
// another user is refused even where the folder's permissions would let it connect.
#include <atomic>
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

    // Listens at `path` on a thread of its own; `received` is called on that thread.
    PushSocket(std::string path, std::function<void(PushMessage)> received);
    ~PushSocket();
    PushSocket(const PushSocket&) = delete;
    PushSocket& operator=(const PushSocket&) = delete;

    // False (with a log line) when the socket could not be opened.
    [[nodiscard]] bool listening() const { return fd_ >= 0; }

  private:
    void serve();
    void takeOne(int client);

    std::string path_;
    std::function<void(PushMessage)> received_;
    int fd_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
};

// Sends one message to the app listening at `path`. Empty, or why it could not be sent.
std::string sendPush(const std::string& path, const PushMessage& message);

}  // namespace zuvo
