#pragma once
// The refill countdown: it asks the time service for the time of day, counts down on screen to
// the next edge of the daily window, and when a countdown ends sets the continues to 3 and asks
// for the time again, so that the next countdown runs on the service's clock.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace zuvo {

class Button;
class GameObject;
class Image;
class Label;

class DailyRewardZamanli : public Component {
  public:
    static constexpr int kRefill = 3;

    Button* timerButton = nullptr;
    Label* timeLabel = nullptr;
    std::string StartTime = "09:00:00";
    std::string EndTime = "21:00:00";
    double tcounter = 0;  // milliseconds left
    // Times of day and spans, in seconds.
    double eventStartTime = 0;
    double eventEndTime = 0;
    double currentTime = 0;
    double _remainingTime = 0;
    std::string Timeformat;
    bool timerSet = false;
    bool countIsReady = false;   // counting to the window's start
    bool countIsReady2 = false;  // counting to the window's end
    int devamsayi = 0;
    float _value = 1;
    Image* _progress = nullptr;
    // What the bare countdown inside the window counts to, shown over it while it runs (the
    // wait for the window says it in the label itself).
    GameObject* timeCaption = nullptr;

    void awake() override;
    void update() override;

    Routine CheckTime();
    void updateTime();
    void startCountdown();
    void startCountdown2();
    void validateTime();
    void enableButton(const std::string& text);
    void disableButton(const std::string& text);
    std::string GetRemainingTime(double milliseconds);

    static void describe(ClassBuilder<DailyRewardZamanli>& c);

  private:
    void countDown();
};

}  // namespace zuvo
