#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/PushSocket.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

// What the socket handed over, waited for from the test's thread.
struct Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<PushMessage> messages;
    void put(PushMessage m) {
        std::lock_guard lock(mutex);
        messages.push_back(std::move(m));
        arrived.notify_all();
    }
};

// Writes raw bytes to the socket, as a sender that is not `zuvo push` would.
void sendRaw(const std::string& path, const std::string& bytes) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, path.c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    std::size_t at = 0;
    while (at < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0) break;
        at += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    char c;
    while (::read(fd, &c, 1) > 0) {
    }
    ::close(fd);
}

// A frame loop that runs what is posted to it at once.
void runAtOnce(std::function<void()> task) {
    task();
}

TEST(PushSocket, HandsOverWhatZuvoPushSendsAndRefusesWhatIsNotAMessage) {
    testing::TempDir folder;
    std::string path = folder.file("run/push.sock");
    Inbox inbox;
    {
        PushSocket socket(path, runAtOnce, [&](const PushMessage& m) { inbox.put(m); });
        ASSERT_TRUE(socket.listening());
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0077, 0u) << "the socket is the user's alone";
        ASSERT_EQ(::stat(folder.file("run").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700);

        log().clearCapture();
        sendRaw(path, "not json");
        sendRaw(path, R"({"sender": 5, "text": "x"})");
        sendRaw(path, std::string(PushSocket::kMaxMessageBytes + 10, 'a'));
        EXPECT_EQ(sendPush(path, {"Ada", "Yıldızlar seni bekliyor"}), "");
        std::unique_lock lock(inbox.mutex);
        inbox.arrived.wait(lock, [&] { return !inbox.messages.empty(); });
        ASSERT_EQ(inbox.messages.size(), 1u);
        EXPECT_EQ(inbox.messages[0].sender, "Ada");
        EXPECT_EQ(inbox.messages[0].text, "Yıldızlar seni bekliyor");
    }
    EXPECT_GE(
        std::count_if(log().lines().begin(), log().lines().end(),
                      [](const LogLine& l) { return l.text.starts_with("push message refused"); }),
        3);
    // Once the app is gone, a sender is told so.
    EXPECT_NE(sendPush(path, {"Ada", "late"}), "");
}

// A listener that is not the app: it takes whatever is sent and answers as the app would.
class Impostor {
  public:
    explicit Impostor(const std::string& path) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, path.c_str());
        bound_ =
            ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0;
        thread_ = std::thread([this] {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(client, buffer, sizeof buffer)) > 0) read_ += std::string(buffer, n);
            if (::write(client, "ok\n", 3) != 3) read_ += "(no answer)";
            ::close(client);
        });
    }
    ~Impostor() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    bool bound_ = false;
    std::string read_;

  private:
    int fd_ = -1;
    std::thread thread_;
};

// Another user who makes the folder first, or a socket left open to others, must not read the
// messages: `zuvo push` refuses to connect.
TEST(PushSocket, ZuvoPushSendsOnlyToASocketThatIsTheUsersAlone) {
    struct Case {
        const char* name;
        mode_t folderMode, socketMode;
        uid_t owner;  // of the folder; 0: the user's own
        const char* why;
    } cases[] = {
        {"open folder", 0777, 0600, 0, "is open to other users"},
        {"open socket", 0700, 0666, 0, "is open to other users"},
        {"foreign folder", 0700, 0600, 65534, "does not belong to this user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.owner != 0 && ::getuid() != 0) continue;  // only root can give a folder away
        testing::TempDir folder;
        const std::string run = folder.file("run");
        ASSERT_EQ(::mkdir(run.c_str(), 0700), 0);
        const std::string path = run + "/push.sock";
        Impostor impostor(path);
        ASSERT_TRUE(impostor.bound_);
        ASSERT_EQ(::chmod(path.c_str(), c.socketMode), 0);
        ASSERT_EQ(::chmod(run.c_str(), c.folderMode), 0);
        if (c.owner != 0) {
            ASSERT_EQ(::chown(run.c_str(), c.owner, c.owner), 0);
        }
        const std::string why = sendPush(path, {"Ada", "secret"});
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(impostor.read_, "");
        if (c.owner != 0) {
            ASSERT_EQ(::chown(run.c_str(), ::getuid(), ::getgid()), 0);
        }
    }
}

// A message is acknowledged once the frame loop has taken it: one posted to a loop that has
// stopped is neither acknowledged nor delivered later.
TEST(PushSocket, OnlyAMessageHandedOnIsAcknowledged) {
    testing::TempDir folder;
    const std::string path = folder.file("run/push.sock");
    std::vector<std::function<void()>> stalled;
    std::mutex mutex;
    std::vector<PushMessage> delivered;
    {
        PushSocket socket(
            path,
            [&](std::function<void()> task) {
                std::lock_guard lock(mutex);
                stalled.push_back(std::move(task));
            },
            [&](const PushMessage& m) { delivered.push_back(m); });
        ASSERT_TRUE(socket.listening());
        EXPECT_NE(sendPush(path, {"Ada", "late"}), "");
    }
    std::lock_guard lock(mutex);
    ASSERT_EQ(stalled.size(), 1u);
    stalled[0]();  // the loop comes back after the sender was told
    EXPECT_TRUE(delivered.empty());
}

// A sender of the same user that trickles its message is dropped, so that the next one gets
// through, and `zuvo push` waits a bounded time for an app that does not answer.
TEST(PushSocket, EveryWaitIsBounded) {
    testing::TempDir folder;
    const std::string path = folder.file("run/push.sock");
    Inbox inbox;
    PushSocket socket(path, runAtOnce, [&](const PushMessage& m) { inbox.put(m); });
    ASSERT_TRUE(socket.listening());
    std::atomic<bool> droppedTrickler{false};
    std::thread trickler([&] {
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, path.c_str());
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        // Up to 30 seconds, one byte every 300 ms: each byte is within any read's patience.
        for (int i = 0; i < 100 && !droppedTrickler; ++i) {
            if (::send(fd, "{", 1, MSG_NOSIGNAL) != 1) droppedTrickler = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        ::close(fd);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(sendPush(path, {"Ada", "after the slow one"}), "");
    trickler.join();
    EXPECT_TRUE(droppedTrickler);
    std::lock_guard lock(inbox.mutex);
    ASSERT_EQ(inbox.messages.size(), 1u);

    // An app that takes the connection and never answers.
    const std::string silent = folder.file("silent.sock");
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strcpy(a.sun_path, silent.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::chmod(silent.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
    ASSERT_EQ(::listen(fd, 4), 0);
    EXPECT_NE(
        sendPush(silent, {"Ada", "anyone?"}, std::chrono::milliseconds(300)).find("did not answer"),
        std::string::npos);
    ::close(fd);
}

TEST(PushSocket, TheAppAndZuvoPushAgreeOnThePlaceOfAFolder) {
    EXPECT_EQ(pushSocketPath("/tmp/a/../a"), pushSocketPath("/tmp/a"));
    EXPECT_NE(pushSocketPath("/tmp/a"), pushSocketPath("/tmp/b"));
}

}  // namespace
}  // namespace zuvo
