#include "shell/Wallet.h"

#include "names/StoreKeys.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/Platform.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

namespace {
// Addresses of the maker's pages, settings of the build.
constexpr const char* kFollowPage = "pages.photo";
constexpr const char* kRatePage = "pages.store";
constexpr const char* kSitePage = "pages.site";
constexpr const char* kSocialPage = "pages.social";
}  // namespace

void altin_elmas::describe(ClassBuilder<altin_elmas>& c) {
    c.field("altinsayi", &altin_elmas::altinsayi)
        .field("elmassayi", &altin_elmas::elmassayi)
        .field("altintext", &altin_elmas::altintext)
        .field("elmastext", &altin_elmas::elmastext)
        .field("takipte", &altin_elmas::takipte)
        .field("degerlendirdi", &altin_elmas::degerlendirdi)
        .field("buton", &altin_elmas::buton)
        .field("buton2", &altin_elmas::buton2)
        .field("degerlendirdiButon", &altin_elmas::degerlendirdiButon)
        .field("takiptebuton", &altin_elmas::takiptebuton)
        .field("bonusint", &altin_elmas::bonusint)
        .field("bonusobj", &altin_elmas::bonusobj)
        .field("ilkgiris", &altin_elmas::ilkgiris)
        .field("bonusalindi", &altin_elmas::bonusalindi)
        .op("TakiEtKazan", &altin_elmas::TakiEtKazan)
        .op("DegerlendirKazan", &altin_elmas::DegerlendirKazan)
        .op("BonusAlındı", &altin_elmas::BonusAlındı)
        .op("izleKazan", &altin_elmas::izleKazan)
        .op("kelmor", &altin_elmas::kelmor)
        .op("instagit", &altin_elmas::instagit)
        .op("facegit", &altin_elmas::facegit);
}

void altin_elmas::awake() {
    ilkgiris = prefs().get(pref::ilkk);
    takipte = prefs().get(pref::takipte);
    bonusint = prefs().get(pref::bonusint);
    degerlendirdi = prefs().get(pref::degerlendirdi);
    RewardedVideo& video = engine().adverts().rewardedVideo();
    videoHeard_ = {
        video.rewarded.connect([this](const AdReward&) { earned_ = watching_; }),
        video.closed.connect([this] { watching_ = false; }),
    };
}

void altin_elmas::update() {
    // The labels show what was read on the previous frame.
    altintext->text = std::to_string(altinsayi);
    elmastext->text = std::to_string(elmassayi);
    altinsayi = prefs().get(pref::altinsayi);
    elmassayi = prefs().get(pref::elmassayi);
    if (takipte == 1) {
        buton->setActive(false);
        takiptebuton->setActive(true);
    }
    if (degerlendirdi == 1) {
        buton2->setActive(false);
        degerlendirdiButon->setActive(true);
    }
    if (bonusint == 1)
        bonusobj->setActive(false);
    else if (ilkgiris != 0)
        bonusobj->setActive(true);
    bonusalindi->setActive(bonusint == 1);
    // The reward was handled before this update, so the balance read above holds its gold.
    if (earned_) {
        earned_ = false;
        analytics().designEvent("izle kazan", static_cast<float>(altinsayi));
    }
}

void altin_elmas::storeGold() const {
    prefs().set(pref::altinsayi, altinsayi);
}

void altin_elmas::openPage(const char* setting) {
    std::string url = engine().settings().text(setting);
    // The opener takes only web addresses and logs what it refuses.
    engine().urls().open(url);
}

// A one-time reward checks its flag at the press: two presses within one frame, before the
// button gives way to its taken state, pay once.
void altin_elmas::TakiEtKazan() {
    if (takipte == 1) return;
    altinsayi += kFollowGold;
    storeGold();
    openPage(kFollowPage);
    takipte = 1;
    prefs().set(pref::takipte, 1);
    analytics().designEvent("Takip Et Kazan", static_cast<float>(altinsayi));
}

void altin_elmas::DegerlendirKazan() {
    if (degerlendirdi == 1) return;
    altinsayi += kRateGold;
    storeGold();
    openPage(kRatePage);
    degerlendirdi = 1;
    prefs().set(pref::degerlendirdi, 1);
    analytics().designEvent("Zuvo Rate", static_cast<float>(altinsayi));
}

void altin_elmas::BonusAlındı() {
    if (bonusint == 1) return;
    bonusint = 1;
    prefs().set(pref::bonusint, 1);
    elmassayi += kWelcomeDiamonds;
    prefs().set(pref::elmassayi, elmassayi);
}

// The watch button plays a rewarded video, whose reward is the watch reward: the video pays
// the gold, and the wallet sends its event once that reward has come. Only a video that was
// ready when the button was pressed is the button's; a press without one earns nothing.
void altin_elmas::izleKazan() {
    watching_ = engine().adverts().rewardedVideo().isLoaded();
}

void altin_elmas::kelmor() {
    openPage(kSitePage);
    // The event is named after the site's address.
    analytics().designEvent(engine().settings().text(kSitePage), static_cast<float>(altinsayi));
}

void altin_elmas::instagit() {
    openPage(kFollowPage);
    analytics().designEvent("instagram", static_cast<float>(altinsayi));
}

void altin_elmas::facegit() {
    openPage(kSocialPage);
    analytics().designEvent("facebook", static_cast<float>(altinsayi));
}

}  // namespace zuvo
