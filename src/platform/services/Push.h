#pragma once
// The push-messaging service: it issues this install's registration token and hands over the
// messages that arrive while the app runs. The token is a secret of the install: it lives in
// the service's own owner-only file, never in the preference store, and is never logged.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zuvo {

struct PushMessage {
    std::string sender;
    std::string text;
};

// Shows a message to the user outside the app's window.
class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void show(const std::string& title, const std::string& body) = 0;
};

// Keeps what it was asked to show; headless runs and the window when no notification service
// answers.
class RecordingNotifier : public Notifier {
  public:
    void show(const std::string& title, const std::string& body) override {
        shown.push_back({title, body});
    }
    std::vector<PushMessage> shown;
};

class PushService {
  public:
    using TokenHandler = std::function<void(const std::string& sender, const std::string& token)>;
    using MessageHandler =
        std::function<void(const std::string& sender, const PushMessage& message)>;
    virtual ~PushService() = default;

    // A handler hears the token once it is known (at once when it already is); the id removes it.
    virtual int onTokenReceived(TokenHandler handler) = 0;
    virtual int onMessageReceived(MessageHandler handler) = 0;
    virtual void remove(int id) = 0;
};

// The app's own service: the token is made once per install from the system's random source
// and kept in `tokenFile` (memory only when empty); messages come in through deliver() on the
// frame loop, are shown by the notifier and reach the message handlers.
class LocalPush : public PushService {
  public:
    static constexpr const char* kSender = "zuvo";

    explicit LocalPush(std::string tokenFile = {}) : tokenFile_(std::move(tokenFile)) {}

    int onTokenReceived(TokenHandler handler) override;
    int onMessageReceived(MessageHandler handler) override;
    void remove(int id) override;

    void deliver(const PushMessage& message);
    void setNotifier(Notifier* notifier) { notifier_ = notifier; }
    void setTokenFile(std::string path);

    // For tests: whether two runs got the same install.
    [[nodiscard]] const std::string& token();
    RecordingNotifier recorded;

  private:
    std::string tokenFile_;
    std::string token_;
    std::map<int, TokenHandler> tokenHandlers_;
    std::map<int, MessageHandler> messageHandlers_;
    Notifier* notifier_ = &recorded;
    int lastId_ = 0;
};

// Reads the token of `path`, or makes one and writes it there (owner-only). A file that holds
// no valid token is replaced, with a log line that never shows what it held. Empty when no
// token could be kept (logged).
std::string loadOrMakePushToken(const std::string& path);

}  // namespace zuvo
