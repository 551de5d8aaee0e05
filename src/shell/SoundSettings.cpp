#include "shell/SoundSettings.h"

#include <algorithm>
#include <cmath>

#include "names/StoreKeys.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/services/Platform.h"
#include "platform/store/PreferenceStore.h"

namespace zuvo {

void SesAyari::describe(ClassBuilder<SesAyari>& c) {
    c.field("ackapa", &SesAyari::ackapa)
        .field("muzik", &SesAyari::muzik)
        .field("togle", &SesAyari::togle)
        .optionalField("volume", &SesAyari::volume)
        .op("OnChangeValue", &SesAyari::OnChangeValue)
        .op("ApplyMusic", &SesAyari::ApplyMusic);
}

void SesAyari::awake() {
    if (volume) {
        // The mixer outlives the screen: a slider laid out anew shows the level the music has.
        volume->setWithoutNotify(
            std::pow(10.0f, engine().audio().mixerParameter("MusicVol") / 20.0f));
        volumeHeard_ = volume->listeners.connect([this](float v) { SetLevel(v); });
    }
    ackapa = prefs().get(pref::ackapa);
    // Any other stored value leaves the music and the switch as the screen has them.
    if (ackapa != 0 && ackapa != 1) return;
    togle->setWithoutNotify(ackapa == 1);
    ApplyMusic();
}

void SesAyari::SetLevel(float sliderValue) {
    // A slider at 0 (or a value from elsewhere that is not a number) would ask for minus
    // infinity decibels.
    float v = std::isnan(sliderValue) ? kQuietest : std::clamp(sliderValue, kQuietest, 1.0f);
    engine().audio().setMixerParameter("MusicVol", 20.0f * std::log10(v));
}

void SesAyari::OnChangeValue() {
    ackapa = togle->isOn() ? 1 : 0;
    prefs().set(pref::ackapa, ackapa);
}

void SesAyari::ApplyMusic() {
    if (togle->isOn())
        engine().playAudio(*muzik);
    else
        engine().audio().stopMusic();
}

}  // namespace zuvo
