#pragma once
// Servers on 127.0.0.1 that a test starts and stops: one that answers with whatever the test
// says, one that takes connections and never answers, and a port that refuses them.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace zuvo::testing {

class LoopbackServer {
  public:
    LoopbackServer() { port_ = server.bind_to_any_port("127.0.0.1"); }
    // On a port of the test's choosing (one of refusedUrl's, to come up where a client already
    // knocked); port() is 0 when it cannot be had.
    explicit LoopbackServer(int port) { port_ = server.bind_to_port("127.0.0.1", port) ? port : 0; }
    ~LoopbackServer() { stop(); }
    // Add the handlers to `server` first.
    void run() {
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would be missed and leave it serving for ever.
        while (!server.is_running()) std::this_thread::yield();
    }
    void stop() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    httplib::Server server;

  private:
    int port_ = 0;
    std::thread thread_;
};

// Listens, lets the kernel accept connections into its queue, and never reads or answers.
class SilentServer {
  public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    [[nodiscard]] std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/";
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// An address on which nothing listens: a port taken and let go again.
inline std::string refusedUrl() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";
}

}  // namespace zuvo::testing
