#pragma once
// Music and effects through SDL's own audio and the app's mixer. Clips are
// assets/sounds/<name>.wav, loaded once on first use. Music plays on a voice of its own, looped,
// at its source's volume times the mixer parameter "MusicVol" (decibels: 0 is full, -80 and
// below is silent).
//
// The sound device opens at the first sound after start(), which the window calls once its first
// frame is shown: opening it never delays that frame, and a silent app keeps no sound thread
// awake. Sounds played before start() wait in the mixer and are heard once the device runs.
// With no sound device the app runs silent.
#include <map>
#include <memory>
#include <string>

#include "desktop/sound/Mixer.h"
#include "platform/services/Platform.h"

namespace zuvo {

class Resources;

// Decibels of a mixer parameter as a linear gain 0..1.
float gainOfDecibels(float decibels);

class SdlAudio : public AudioOutput {
  public:
    explicit SdlAudio(const Resources& resources) : resources_(resources) {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // From now on the device opens when a sound plays (at once when one is waiting).
    void start();
    [[nodiscard]] bool running() const { return device_ != 0; }

    void play(const std::string& clip, float volume, bool loop, bool music) override;
    void stopMusic() override;
    void setMixerParameter(const std::string& name, float decibels) override;
    [[nodiscard]] float mixerParameter(const std::string& name) const override;

    // What the mixer is doing, for tests.
    [[nodiscard]] bool musicPlaying() const;
    [[nodiscard]] float musicVolume() const;
    [[nodiscard]] int effectsPlaying() const;

  private:
    class Lock;
    // Opens the sound device once; no device is logged in one line.
    void open();
    const Clip* clip(const std::string& name);
    static void fill(void* self, unsigned char* stream, int bytes);

    const Resources& resources_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;  // null: known to be missing
    Mixer mixer_;
    unsigned device_ = 0;
    bool subsystem_ = false;
    bool started_ = false;
    bool tried_ = false;
    std::string musicClip_;
    float musicGain_ = 1;
    float musicDecibels_ = 0;
    float musicVolume_ = 1;
};

}  // namespace zuvo
