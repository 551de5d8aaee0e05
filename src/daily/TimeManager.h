#pragma once
// The time service: one live instance for the whole run, kept across screen loads, that asks a
// web address for a date and a time of day joined by "/". The refill countdown runs its fetch
// and reads what it got.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace zuvo {

class TimeManager : public Component {
  public:
    static inline TimeManager* sharedInstance = nullptr;

    std::string _url;  // from the settings when the screen leaves it empty
    std::string _timeData;
    std::string _currentTime;
    std::string _currentDate;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Fetches the time; a caller awaits it (`co_await TimeManager::sharedInstance->getTime()`).
    Routine getTime();
    [[nodiscard]] const std::string& getCurrentDateNow() const { return _currentDate; }
    [[nodiscard]] const std::string& getCurrentTimeNow() const { return _currentTime; }

    static void describe(ClassBuilder<TimeManager>& c);
};

}  // namespace zuvo
