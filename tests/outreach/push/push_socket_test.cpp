#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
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

TEST(PushSocket, HandsOverWhatZuvoPushSendsAndRefusesWhatIsNotAMessage) {
    testing::TempDir folder;
    std::string path = folder.file("run/push.sock");
    Inbox inbox;
    {
        PushSocket socket(path, [&](PushMessage m) { inbox.put(std::move(m)); });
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

TEST(PushSocket, TheAppAndZuvoPushAgreeOnThePlaceOfAFolder) {
    EXPECT_EQ(pushSocketPath("/tmp/a/../a"), pushSocketPath("/tmp/a"));
    EXPECT_NE(pushSocketPath("/tmp/a"), pushSocketPath("/tmp/b"));
}

}  // namespace
}  // namespace zuvo
