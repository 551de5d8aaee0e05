/*
 * Issues the install's push token and passes messages to the notifier, then to the connected
 * handlers. The token is read or made when first asked for, not at construction, so the token file
 * can still be set before that.
 */
#include "platform/services/Push.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace zuvo {

namespace {

constexpr std::size_t kTokenLength = 64;

bool validToken(const std::string& t) {
    return t.size() == kTokenLength && std::all_of(t.begin(), t.end(), [](char c) {
               return std::isxdigit(c) && !std::isupper(c);
           });
}

std::string makeToken() {
    return systemRandomHex(kTokenLength);
}

}  // namespace

std::string loadOrMakePushToken(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream s;
        s << in.rdbuf();
        std::string t = s.str();
        // Drops the one newline that the write below adds; any other extra character makes the
        // length differ from 64 and the token is replaced.
        if (!t.empty() && t.back() == '\n') t.pop_back();
        if (validToken(t)) {
            // Whoever made the file, it is the install's secret from now on.
            ::chmod(path.c_str(), 0600);
            return t;
        }
        log().error("push token file holds no valid token, a new one is issued: " + path);
    }
    std::string t = makeToken();
    // A token that was not stored would differ on the next run, so none is given out.
    if (!writeFileWhole(path, t + "\n")) {
        log().error("push token file cannot be written: " + path);
        return {};
    }
    return t;
}

void LocalPush::setTokenFile(std::string path) {
    tokenFile_ = std::move(path);
    token_.clear();
}

const std::string& LocalPush::token() {
    // Empty means not yet known, so after a failed write the next call tries again.
    if (token_.empty()) token_ = tokenFile_.empty() ? makeToken() : loadOrMakePushToken(tokenFile_);
    return token_;
}

Connection LocalPush::onTokenReceived(TokenHandler handler) {
    // The call comes before the connect because the handler is moved away there.
    if (!token().empty()) handler(kSender, token_);
    return tokenHeard_.connect(std::move(handler));
}

Connection LocalPush::onMessageReceived(MessageHandler handler) {
    return messageHeard_.connect(std::move(handler));
}

void LocalPush::deliver(const PushMessage& message) {
    // The notifier is borrowed, so it must outlive its use here.
    notifier_->show(message.sender, message.text);
    messageHeard_.notify(kSender, message);
}

}  // namespace zuvo
