#pragma once
// The app's own mixer: effects on a fixed number of voices and the music on a voice of its own,
// summed into mono float samples at one rate. It knows nothing of devices: the sound thread
// pulls samples with mix(), and whoever changes voices from another thread holds the device's
// lock meanwhile (SdlAudio does).
#include <array>
#include <cstddef>
#include <vector>

namespace zuvo {

// A sound in the mixer's format: mono float samples at the mixer's rate.
struct Clip {
    std::vector<float> samples;
};

class Mixer {
  public:
    static constexpr int kEffectVoices = 15;
    static constexpr int kRate = 44100;

    // On a free voice; when every voice is busy the sound is dropped (returns false).
    bool play(const Clip& clip, float volume, bool loop);
    // From the start, looped, replacing any music.
    void playMusic(const Clip& clip, float volume);
    void setMusicVolume(float volume);
    void stopMusic();

    [[nodiscard]] bool musicPlaying() const { return music_.clip != nullptr; }
    [[nodiscard]] float musicVolume() const { return music_.volume; }
    [[nodiscard]] int effectsPlaying() const;

    // Adds every playing voice into `out` (overwritten), clipped to -1 .. 1; voices that reach
    // their end stop, looped ones start again.
    void mix(float* out, std::size_t frames);

  private:
    struct Voice {
        const Clip* clip = nullptr;
        std::size_t at = 0;
        float volume = 1;
        bool loop = false;
    };
    static void add(Voice& v, float* out, std::size_t frames);

    std::array<Voice, kEffectVoices> effects_{};
    Voice music_;
};

}  // namespace zuvo
