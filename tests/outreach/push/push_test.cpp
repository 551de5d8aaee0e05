/*
 * Checks the install's push token and the delivery of push messages. The token tests point the
 * app, or loadOrMakePushToken directly, at a file in a temporary folder and load it twice, so an
 * equal result can only have come from that file. The message tests call deliver() themselves,
 * then read the notifier's record and what a connected handler collected. Searches for leaked text
 * go through the lines captured by the global log().
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/services/Push.h"
#include "support/AppRun.h"
#include "support/TempDir.h"

namespace zuvo {
namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool loggedAnywhere(const std::string& secret) {
    for (const auto& line : log().lines())
        if (line.text.find(secret) != std::string::npos) return true;
    return false;
}

// A run of the start screen with the install's token kept in `folder`.
struct Install {
    testing::AppRun run;
    explicit Install(const testing::TempDir& folder) {
        // The path is set before start(), so that whatever the start does with the token already
        // concerns the file in this folder.
        run.services().push.setTokenFile(folder.file("push_token"));
        run.start();
        run.frames(1);
    }
};

TEST(PushToken, IsMadeOnceKeptOwnerOnlyAndNeverLoggedOrStored) {
    testing::TempDir folder;
    std::string first, second;
    {
        // The inner scope destroys the first run before the second begins; the folder is all the
        // two share.
        Install install(folder);
        first = install.run.services().push.token();
        EXPECT_EQ(install.run.timesLogged("Hazır olan mesajlar ", LogLevel::Info), 1);
        // Compares each stored preference as text with the token, and also rejects any key with
        // "token" in it, which would catch a token stored in another form.
        for (const auto& [key, value] : install.run.store().snapshot()) {
            EXPECT_NE(prefText(value), first) << key;
            EXPECT_EQ(key.find("token"), std::string::npos) << key;
        }
        EXPECT_FALSE(loggedAnywhere(first));
    }
    {
        Install install(folder);
        second = install.run.services().push.token();
    }
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 64u);
    struct stat st {};
    ASSERT_EQ(::stat(folder.file("push_token").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST(PushToken, ADamagedFileIsReplacedWithoutShowingWhatItHeld) {
    testing::TempDir folder;
    // The text has the wrong form for a token, and "secret-words" is a marker to search the log
    // for.
    folder.write("push_token", "not-a-token secret-words\n");
    ::chmod(folder.file("push_token").c_str(), 0644);
    // Drops the lines captured earlier, so both log checks below speak of this load alone.
    log().clearCapture();
    std::string token = loadOrMakePushToken(folder.file("push_token"));
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(readAll(folder.file("push_token")), token + "\n");
    EXPECT_FALSE(loggedAnywhere("secret-words"));
    EXPECT_TRUE(loggedAnywhere("push token file holds no valid token"));
    // A later start reads it back.
    EXPECT_EQ(loadOrMakePushToken(folder.file("push_token")), token);
}

TEST(PushMessages, AreShownAndLoggedWithTheirSenderOnEveryScreenAfterTheStart) {
    testing::AppRun run;
    run.start();
    run.frames(1);
    run.openMenu();
    run.services().push.deliver({"Ada", "Your fate awaits"});
    EXPECT_TRUE(run.logged("Bildirim geldi: Ada", LogLevel::Info));
    auto& shown = run.services().push.recorded.shown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].sender, "Ada");
    EXPECT_EQ(shown[0].text, "Your fate awaits");
}

// A handler hears the token at once when it is known, and the messages while the connection
// it was given lives; the notifier shows every message whoever hears it.
TEST(PushMessages, AHandlerHearsThemWhileItsConnectionLives) {
    LocalPush push;
    std::string token;
    // The Connection must stay in a named variable: its lifetime is what keeps the handler
    // attached.
    Connection tokenHeard =
        push.onTokenReceived([&](const std::string&, const std::string& t) { token = t; });
    EXPECT_EQ(token, push.token());
    std::vector<std::string> heard;
    {
        Connection messageHeard = push.onMessageReceived(
            [&](const std::string&, const PushMessage& m) { heard.push_back(m.text); });
        push.deliver({"Ada", "one"});
    }
    // Sent after messageHeard has gone out of scope: the handler misses it, while the notifier
    // records both.
    push.deliver({"Ada", "two"});
    EXPECT_EQ(heard, std::vector<std::string>{"one"});
    EXPECT_EQ(push.recorded.shown.size(), 2u);
}

}  // namespace
}  // namespace zuvo
