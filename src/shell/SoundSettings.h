#pragma once
// The component `SesAyari`.
// The settings section's music switch and volume slider. The switch is stored ("ackapa"); the
// volume is not, and only ever reaches the mixer as a finite number of decibels.
#include "platform/engine/Component.h"
#include "platform/widgets/Widgets.h"

namespace zuvo {

class SesAyari : public Component {
  public:
    // The quietest slider value the mixer is given: -80 dB, which the mixer plays as silence.
    static constexpr float kQuietest = 0.0001f;

    int ackapa = 0;
    AudioSource* muzik = nullptr;
    Toggle* togle = nullptr;
    // The volume slider, whose every move reaches SetLevel.
    Slider* volume = nullptr;

    void awake() override;
    void SetLevel(float sliderValue);
    void OnChangeValue();
    // Plays or stops the music as the switch now stands, so that the switch is heard at once
    // and not only when the next screen with this section opens.
    void ApplyMusic();

    static void describe(ClassBuilder<SesAyari>& c);

  private:
    Connection volumeHeard_;
};

}  // namespace zuvo
