#pragma once
// The component `altin_elmas`.
// The wallet: gold and diamonds, the one-time bonuses (follow, rate, welcome), the repeatable
// watch reward (a rewarded video, which pays the gold) and the links to the maker's pages. A
// one-time bonus stays one-time because the next frame replaces its button by the taken state, not
// because the handler checks its flag.
#include <array>
#include <string>

#include "platform/core/Connection.h"
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class altin_elmas : public Component {
  public:
    static constexpr int kFollowGold = 50;
    static constexpr int kRateGold = 50;
    static constexpr int kWelcomeDiamonds = 5;

    int altinsayi = 0;
    int elmassayi = 0;
    Label* altintext = nullptr;
    Label* elmastext = nullptr;
    int takipte = 0;
    int degerlendirdi = 0;
    GameObject* buton = nullptr;   // follow
    GameObject* buton2 = nullptr;  // rate
    GameObject* degerlendirdiButon = nullptr;
    GameObject* takiptebuton = nullptr;
    int bonusint = 0;
    GameObject* bonusobj = nullptr;
    int ilkgiris = 0;
    // The welcome bonus's taken state, shown in the offer's place once it is taken, as the
    // follow and rate buttons give way to theirs: the rows below stay where the finger is.
    GameObject* bonusalindi = nullptr;

    void awake() override;
    void update() override;

    void TakiEtKazan();
    void DegerlendirKazan();
    void BonusAlındı();
    void izleKazan();
    void kelmor();
    void instagit();
    void facegit();

    static void describe(ClassBuilder<altin_elmas>& c);

  private:
    void openPage(const char* setting);
    void storeGold() const;

    bool watching_ = false;  // the video on show was asked for by the watch button
    bool earned_ = false;    // and it has paid its reward
    std::array<Connection, 2> videoHeard_;
};

}  // namespace zuvo
