/*
 * Fetches the date and time from the web and keeps the last good answer for others to read. One
 * instance registers itself in sharedInstance, and getTime runs once at start and again whenever a
 * caller awaits it.
 */
#include "daily/TimeManager.h"

#include "names/SettingNames.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Web.h"

namespace zuvo {

void TimeManager::describe(ClassBuilder<TimeManager>& c) {
    c.field("_url", &TimeManager::_url)
        .field("_timeData", &TimeManager::_timeData)
        .field("_currentTime", &TimeManager::_currentTime)
        .field("_currentDate", &TimeManager::_currentDate);
}

void TimeManager::awake() {
    if (!sharedInstance)
        sharedInstance = this;
    else if (sharedInstance != this)
        engine().destroy(gameObject());
    engine().keepAcrossLoads(gameObject());
    if (_url.empty()) _url = engine().settings().text(addresses::kRefillTime);
}

void TimeManager::start() {
    log().line("==> TimeManager script is Ready.");
    startRoutine(getTime());
}

void TimeManager::onDestroy() {
    // A destroyed duplicate must not clear the pointer to the instance that lives on.
    if (sharedInstance == this) sharedInstance = nullptr;
}

Routine TimeManager::getTime() {
    log().line("==> step 1. Getting info from internet now!");
    WebRequest request = engine().web().get(_url);
    co_await request;
    if (request.networkError()) {
        // The time of the last answer stays.
        log().error("==> The time service did not answer: " + request.response().error);
        co_return;
    }
    log().line("==> step 2. Got the info from internet!");
    _timeData = request.text();
    const auto slash = _timeData.find('/');
    const std::string date = _timeData.substr(0, slash);
    log().line("The date is : " + date);
    if (slash == std::string::npos) {
        log().error("==> The time service's answer has no \"/\" between a date and a time: " +
                    _timeData);
        co_return;
    }
    // A second slash ends the time: "a/10:20:30/b" gives the date "a" and the time "10:20:30".
    // Without one the time runs to the end of the text.
    const auto next = _timeData.find('/', slash + 1);
    const std::string time = _timeData.substr(
        slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    log().line("The time is : " + time);
    // Written only after both parts are found, so a failed or malformed answer leaves the earlier
    // pair whole.
    _currentDate = date;
    _currentTime = time;
}

}  // namespace zuvo
