/*
 * Runs a refill button against a daily time window, counting down to its start while the button is
 * locked and to its end while it can be pressed. A fetch from the shared TimeManager gives the
 * current time once, and update() turns it into a millisecond counter that then runs on frame time
 * alone. When a counter reaches zero, the stored continues are set to kRefill and the time is
 * fetched again, which picks the next countdown. The timerSet, countIsReady and countIsReady2
 * flags carry this state between frames.
 */
#include "daily/DailyRewardZamanli.h"

#include "daily/TimeManager.h"
#include "daily/TimeOfDay.h"
#include "localization/GameMultiLang.h"
#include "names/StoreKeys.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

// The fill image and the caption are optional, so the code tests them for null before use;
// timerButton and timeLabel are used untested.
void DailyRewardZamanli::describe(ClassBuilder<DailyRewardZamanli>& c) {
    c.field("timerButton", &DailyRewardZamanli::timerButton)
        .field("timeLabel", &DailyRewardZamanli::timeLabel)
        .field("StartTime", &DailyRewardZamanli::StartTime)
        .field("EndTime", &DailyRewardZamanli::EndTime)
        .field("tcounter", &DailyRewardZamanli::tcounter)
        .field("eventStartTime", &DailyRewardZamanli::eventStartTime)
        .field("eventEndTime", &DailyRewardZamanli::eventEndTime)
        .field("currentTime", &DailyRewardZamanli::currentTime)
        .field("_remainingTime", &DailyRewardZamanli::_remainingTime)
        .field("Timeformat", &DailyRewardZamanli::Timeformat)
        .field("timerSet", &DailyRewardZamanli::timerSet)
        .field("countIsReady", &DailyRewardZamanli::countIsReady)
        .field("countIsReady2", &DailyRewardZamanli::countIsReady2)
        .field("devamsayi", &DailyRewardZamanli::devamsayi)
        .field("_value", &DailyRewardZamanli::_value)
        .optionalField("_progress", &DailyRewardZamanli::_progress)
        .optionalField("timeCaption", &DailyRewardZamanli::timeCaption)
        .op("updateTime", &DailyRewardZamanli::updateTime)
        .op("validateTime", &DailyRewardZamanli::validateTime);
}

void DailyRewardZamanli::awake() {
    const auto start = timeofday::parse(StartTime);
    const auto end = timeofday::parse(EndTime);
    // Without two readable times no fetch starts, so timerSet is not raised from here and no
    // countdown begins.
    if (!start || !end) {
        log().error("==> The refill window is not a time of day: StartTime \"" + StartTime +
                    "\", EndTime \"" + EndTime + "\"");
        return;
    }
    eventStartTime = *start;
    eventEndTime = *end;
    startRoutine(CheckTime());
    devamsayi = prefs().get(pref::devamsayi);
}

Routine DailyRewardZamanli::CheckTime() {
    log().line("==> Zaman Kontrol Ediliyor..");
    timeLabel->text = "...";
    if (timeCaption) timeCaption->setActive(false);
    if (!TimeManager::sharedInstance) {
        log().error("==> No time service is running on this screen");
        co_return;
    }
    // The routine waits here over frames; until the answer comes, the label keeps its "..." unless
    // a running countdown rewrites it.
    co_await TimeManager::sharedInstance->getTime();
    updateTime();
    log().line("==> Time check complete!");
}

void DailyRewardZamanli::updateTime() {
    if (!TimeManager::sharedInstance) return;
    const std::string& text = TimeManager::sharedInstance->getCurrentTimeNow();
    const auto parsed = timeofday::parse(text);
    // An unreadable answer leaves currentTime and timerSet as they were, so update() never
    // computes from a half-read time.
    if (!parsed) {
        log().error("==> The time service's time is not a time of day: \"" + text + "\"");
        return;
    }
    currentTime = *parsed;
    timerSet = true;
}

void DailyRewardZamanli::update() {
    if (timerSet) {
        // Times are in seconds and both ends of the window count as inside. With a start of 36000
        // and a current time of 34200, the next branch gives 1800 seconds, so tcounter becomes
        // 1800000.
        if (eventStartTime <= currentTime && currentTime <= eventEndTime) {
            _remainingTime = eventEndTime - currentTime;
            tcounter = _remainingTime * 1000.0;
            countIsReady2 = true;
        } else if (currentTime < eventStartTime) {
            _remainingTime = eventStartTime - currentTime;
            tcounter = _remainingTime * 1000.0;
            countIsReady = true;
        } else {
            // Stays set: this repeats every frame until the next fetch.
            disableButton(GameMultiLang::GetTraduction("refill_loading"));
        }
    }
    if (countIsReady) startCountdown();
    if (countIsReady2) startCountdown2();
    // A window that ends at midnight would divide by nothing.
    if (eventEndTime > 0) _value -= 2.0f * deltaTime() / static_cast<float>(eventEndTime);
    // The value is read back after being set, so whatever limit the widget puts on its fill also
    // holds for the next frame's subtraction.
    if (_progress) {
        _progress->setFillAmount(_value);
        _value = _progress->fillAmount();
    }
}

// Clearing timerSet stops update() from reloading tcounter from the same fetched time, which would
// freeze the countdown. A frame of 0.02 seconds takes 20 off the counter.
void DailyRewardZamanli::countDown() {
    timerSet = false;
    tcounter -= deltaTime() * 1000.0;
}

void DailyRewardZamanli::startCountdown() {
    countDown();
    disableButton(GameMultiLang::GetTraduction("refill_next") + GetRemainingTime(tcounter));
    if (tcounter <= 0) {
        // The flag drops before the new fetch, so the refill is granted once per countdown and not
        // on each frame spent waiting.
        countIsReady = false;
        validateTime();
    }
}

void DailyRewardZamanli::startCountdown2() {
    countDown();
    enableButton(GetRemainingTime(tcounter));
    if (tcounter <= 0) {
        countIsReady2 = false;
        validateTime();
    }
}

void DailyRewardZamanli::validateTime() {
    log().line("==> Validating time to make sure no speed hack!");
    startRoutine(CheckTime());
    // The count is set, not added to, so continues left over are replaced; this happens at the end
    // of either countdown.
    devamsayi = kRefill;
    prefs().set(pref::devamsayi, kRefill);
}

void DailyRewardZamanli::enableButton(const std::string& text) {
    timerButton->interactable = true;
    timeLabel->text = text;
    if (timeCaption) timeCaption->setActive(true);
}

void DailyRewardZamanli::disableButton(const std::string& text) {
    timerButton->interactable = false;
    timeLabel->text = text;
    if (timeCaption) timeCaption->setActive(false);
}

std::string DailyRewardZamanli::GetRemainingTime(double milliseconds) {
    Timeformat = timeofday::countdown(milliseconds);
    return Timeformat;
}

}  // namespace zuvo
