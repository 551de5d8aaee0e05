#pragma once
// The daily check-in: once per calendar day of the time service the continues are set to 2, a
// daily message and a daily reading are drawn, and the horoscope and the wheel of fate are
// locked again. It also watches the connection, swapping its content panel for an offline
// panel while the probe fails.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace zuvo {

class Label;

class DailyReward : public Component {
  public:
    static constexpr int kTexts = 30;
    static constexpr int kContinues = 2;
    static constexpr float kRefreshSeconds = 2.0f;
    static constexpr const char* kDateMarker = "datetime\":\"";

    std::string url;      // the connectivity probe; from the settings when left empty
    std::string urlDate;  // the time service; from the settings when left empty
    std::string sDate;    // today, "YYYY-MM-DD"; empty until the service answered
    Label* tarihtext = nullptr;
    GameObject* Panel = nullptr;
    GameObject* netkopuk = nullptr;
    GameObject* devamhakkii = nullptr;
    int devamsayi = 0;
    int message = 0;
    int message2 = 0;
    std::string isim;
    Label* gunlukmetin = nullptr;
    // The daily message's heading, hidden until a message has been drawn.
    GameObject* baslik = nullptr;
    std::array<std::string, kTexts> a{};  // "a1" ... "a30": the daily messages
    std::array<std::string, kTexts> g{};  // "g1" ... "g30": the daily readings
    Label* burcyorum = nullptr;
    float sure = 0;

    void awake() override;
    void update() override;

    void Reward();
    void Messages();

    static void describe(ClassBuilder<DailyReward>& c);

  private:
    Routine refresh();
    void dailyCheck();
    void afterReward();
    // Stores the service's day as the day of the first reward; false while none has come.
    bool storeFirstDay();
    void coverPanel();
    bool online_ = false;  // the last probe reached the network
    bool refreshing_ = false;
    // The first reward came before the service's date: that date is stored when it arrives,
    // and the visit grants nothing more.
    bool firstRewardWaitsForDate_ = false;
};

}  // namespace zuvo
