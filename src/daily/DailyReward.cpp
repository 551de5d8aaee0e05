#include "daily/DailyReward.h"

#include "daily/CalendarDay.h"
#include "names/SettingNames.h"
#include "names/StoreKeys.h"
#include "platform/content/ContentTable.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Web.h"
#include "platform/store/PreferenceStore.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

void DailyReward::describe(ClassBuilder<DailyReward>& c) {
    c.field("url", &DailyReward::url)
        .field("urlDate", &DailyReward::urlDate)
        .field("sDate", &DailyReward::sDate)
        .field("tarihtext", &DailyReward::tarihtext)
        .field("Panel", &DailyReward::Panel)
        .field("netkopuk", &DailyReward::netkopuk)
        .field("devamhakkii", &DailyReward::devamhakkii)
        .field("devamsayi", &DailyReward::devamsayi)
        .field("message", &DailyReward::message)
        .field("message2", &DailyReward::message2)
        .field("isim", &DailyReward::isim)
        .field("gunlukmetin", &DailyReward::gunlukmetin)
        .optionalField("baslik", &DailyReward::baslik)
        .numbered("a", &DailyReward::a)
        .numbered("g", &DailyReward::g)
        .field("burcyorum", &DailyReward::burcyorum)
        .field("sure", &DailyReward::sure)
        .op("Reward", &DailyReward::Reward)
        .op("Messages", &DailyReward::Messages);
}

void DailyReward::awake() {
    if (url.empty()) url = engine().settings().text(addresses::kProbe);
    if (urlDate.empty()) urlDate = engine().settings().text(addresses::kDate);
    sure = 0;
    sDate.clear();
    isim = prefs().get(pref::name);
    const int language = prefs().get(pref::languageIndex);
    const auto messages = ContentTable::load(engine().resources(), "content/daily/messages.json");
    const auto readings = ContentTable::load(engine().resources(), "content/daily/readings.json");
    // Another language number builds no table: the texts stay empty.
    if (language == 0 || language == 1) {
        // The name is filled in once, here, so a name stored later does not reach these texts
        // until awake() runs again. The tables count from 1: number 1 goes to a[0].
        const TemplateValues name{{"name", isim}};
        for (int i = 0; i < kTexts; ++i) {
            a[i] = fillTemplate(messages.text(language, i + 1), name);
            g[i] = fillTemplate(readings.text(language, i + 1), name);
        }
    }
    Messages();
}

void DailyReward::update() {
    tarihtext->text = sDate;
    if (online_) coverPanel();
    if (sure <= 0 && !refreshing_) startRoutine(refresh());
    dailyCheck();
    sure -= deltaTime();
}

Routine DailyReward::refresh() {
    refreshing_ = true;
    WebRequest probe = engine().web().get(url);
    co_await probe;
    if (probe.networkError()) {
        log().line("İnternete Bağlanmadı");
        online_ = false;
        Panel->setActive(false);
        netkopuk->setActive(true);
        refreshing_ = false;  // `sure` stays spent: the next frame tries again
        co_return;
    }
    online_ = true;
    coverPanel();
    netkopuk->setActive(false);
    WebRequest date = engine().web().get(urlDate);
    co_await date;
    if (!date.networkError()) {
        const std::string& body = date.text();
        const auto at = body.find(kDateMarker);
        const auto from = at + std::char_traits<char>::length(kDateMarker);
        if (at != std::string::npos && body.size() - from >= 10)
            sDate = body.substr(from, 10);
        else
            log().error("The date service's answer has no date after \"" +
                        std::string(kDateMarker) + "\"");
    }
    log().line(sDate);
    sure = kRefreshSeconds;
    refreshing_ = false;
}

void DailyReward::dailyCheck() {
    const std::string stored = prefs().get(pref::PlayDateOld);
    if (stored.empty()) {
        if (firstRewardWaitsForDate_) {
            // Once stored, the waiting is over: a later erase is a new first run with its reward.
            if (storeFirstDay()) firstRewardWaitsForDate_ = false;
            return;
        }
        log().line("First Game");
        log().line("First Reward");
        Reward();
        if (!storeFirstDay()) firstRewardWaitsForDate_ = true;
        afterReward();
        return;
    }
    if (sDate.empty()) return;
    const auto last = calendar::parseStored(stored);
    const auto today = calendar::parseIso(sDate);
    if (!last || !today) return;
    const long long days = calendar::daysBetween(*last, *today);
    if (days <= 0) return;
    if (days == 1) log().line("Other Days");
    Reward();
    prefs().set(pref::PlayDateOld, calendar::iso(*today));
    afterReward();
}

// The covering panel counts while it shows, not while it is merely switched on inside a section
// that is closed; kept in step every frame, so the gift never opens blank between refreshes.
void DailyReward::coverPanel() {
    Panel->setActive(!devamhakkii->activeInHierarchy());
}

bool DailyReward::storeFirstDay() {
    if (sDate.empty()) return false;
    // A day the service wrote in another form is stored as it came all the same: the first
    // reward is over, and a later visit must not grant it again. Later days count while both
    // the stored day and the service's can be read.
    if (!calendar::parseIso(sDate))
        log().error("The date service's day cannot be read: \"" + sDate + "\"");
    prefs().set(pref::PlayDateOld, sDate);
    return true;
}

// Draws the two numbers into the fields only; afterReward() has to follow, since Messages() reads
// the stored ones. The three zeros are read each frame by gunlukburc and kaderCark, which then go
// back to their covers.
void DailyReward::Reward() {
    devamsayi = kContinues;
    prefs().set(pref::devamsayi, kContinues);
    message = random().rangeInclusive(1, kTexts);
    message2 = random().rangeInclusive(1, kTexts);
    prefs().set(pref::gunlukekran, 0);
    prefs().set(pref::kdrint, 0);
    prefs().set(pref::kaderekran, 0);
}

void DailyReward::afterReward() {
    prefs().set(pref::message, message);
    prefs().set(pref::message2, message2);
    Messages();
}

void DailyReward::Messages() {
    const int m = prefs().get(pref::message);
    // The stored number is 1 to kTexts, so 30 reads a[29]. With a number outside that range the
    // heading is hidden and the label keeps the text it had.
    const bool drawn = m >= 1 && m <= kTexts;
    if (drawn) gunlukmetin->text = a[m - 1];
    if (baslik) baslik->setActive(drawn);
    const int r = prefs().get(pref::message2);
    if (r >= 1 && r <= kTexts) burcyorum->text = g[r - 1];
}

}  // namespace zuvo
