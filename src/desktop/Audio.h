#pragma once
// Music and effects through SDL2_mixer. Clips are assets/sounds/<name>.wav, loaded once. Music
// plays on a channel of its own, looped, at its source's volume times the mixer parameter
// "MusicVol" (decibels: 0 is full, -80 and below is silent).
#include <map>
#include <memory>
#include <string>

#include "platform/services/Platform.h"

struct Mix_Chunk;

namespace zuvo {

class Resources;

// Decibels of a mixer parameter as a linear gain 0..1.
float gainOfDecibels(float decibels);

class SdlAudio : public AudioOutput {
  public:
    // Null when there is no sound device; that is logged in one line and the app runs silent.
    static std::unique_ptr<SdlAudio> open(const Resources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const std::string& clip, float volume, bool loop, bool music) override;
    void stopMusic() override;
    void setMixerParameter(const std::string& name, float decibels) override;

  private:
    explicit SdlAudio(const Resources& resources) : resources_(resources) {}
    Mix_Chunk* chunk(const std::string& clip);
    void applyMusicVolume();

    const Resources& resources_;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: known to be missing
    std::string musicClip_;
    float musicGain_ = 1;
    float musicVolume_ = 1;
};

}  // namespace zuvo
