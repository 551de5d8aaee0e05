#pragma once
// The push-messaging service: it issues this install's registration token and hands over the
// messages that arrive while the app runs. The token is a secret of the install: it lives in
// the service's own owner-only file, never in the preference store, and is never logged.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Listeners.h"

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

    // A handler hears the token once it is known (at once when it already is), and each
    // message, for as long as its Connection lives (its owner keeps it as a member).
    [[nodiscard]] virtual Connection onTokenReceived(TokenHandler handler) = 0;
    [[nodiscard]] virtual Connection onMessageReceived(MessageHandler handler) = 0;
};

// The app's own service: the token is made once per install from the system's random source
// and kept in `tokenFile` (memory only when empty); messages come in through deliver() on the
// frame loop, are shown by the notifier and reach the message handlers.
class LocalPush : public PushService {
  public:
    static constexpr const char* kSender = "zuvo";

    explicit LocalPush(std::string tokenFile = {}) : tokenFile_(std::move(tokenFile)) {}

    [[nodiscard]] Connection onTokenReceived(TokenHandler handler) override;
    [[nodiscard]] Connection onMessageReceived(MessageHandler handler) override;

    void deliver(const PushMessage& message);
    void setNotifier(Notifier* notifier) { notifier_ = notifier; }
    void setTokenFile(std::string path);

    // For tests: whether two runs got the same install.
    [[nodiscard]] const std::string& token();
    RecordingNotifier recorded;

  private:
    std::string tokenFile_;
    std::string token_;
    Listeners<const std::string&, const std::string&> tokenHeard_;
    Listeners<const std::string&, const PushMessage&> messageHeard_;
    Notifier* notifier_ = &recorded;
};

// Reads the token of `path`, or makes one and writes it there (owner-only). A file that holds
// no valid token is replaced, with a log line that never shows what it held. Empty when no
// token could be kept (logged).
std::string loadOrMakePushToken(const std::string& path);

}  // namespace zuvo
