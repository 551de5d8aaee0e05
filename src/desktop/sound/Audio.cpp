/*
 * Turns sound names into decoded clips and hands them to the mixer, which SDL's audio thread
 * drains through fill(). The frame loop shares the mixer with that thread, so playing, stopping,
 * changing the volume and asking for the mixer's state take the device lock. Music loudness is the
 * source's volume times the parameter's gain; both factors are kept so that either can change
 * alone. The device is tried once at most, and only after start().
 */
#include "desktop/sound/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {

// A WAV file of any SDL-readable encoding, rate and channel count, in the mixer's format.
std::unique_ptr<Clip> decodeWav(const std::string& bytes, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the reader itself, also on failure.
    if (!SDL_LoadWAV_RW(in, 1, &spec, &data, &size)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, Mixer::kRate);
    auto clip = std::make_unique<Clip>();
    // Without the flush the converter may hold back the last samples.
    bool ok = stream && SDL_AudioStreamPut(stream, data, static_cast<int>(size)) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        clip->samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) /
                             sizeof(float));
        int got = SDL_AudioStreamGet(stream, clip->samples.data(),
                                     static_cast<int>(clip->samples.size() * sizeof(float)));
        ok = got >= 0;
        if (ok) clip->samples.resize(static_cast<std::size_t>(got) / sizeof(float));
    }
    if (!ok) error = SDL_GetError();
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return ok ? std::move(clip) : nullptr;
}

}  // namespace

// Voices change on the frame loop while the device's thread mixes them.
class SdlAudio::Lock {
  public:
    explicit Lock(unsigned device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

  private:
    unsigned device_;
};

float gainOfDecibels(float db) {
    if (!(db > -80)) return 0;  // also NaN
    // -20 dB gives 0.1, and anything above 0 dB is held at 1.
    return std::clamp(std::pow(10.0f, db / 20), 0.0f, 1.0f);
}

void SdlAudio::start() {
    started_ = true;
    if (mixer_.musicPlaying() || mixer_.effectsPlaying() > 0) open();
}

void SdlAudio::open() {
    if (!started_ || tried_) return;
    // Set before trying, so a failure is logged once and not repeated at every sound.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log().line(std::string("no sound device, running silent: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    // SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        log().line(std::string("no sound device, running silent: ") + SDL_GetError());
        return;
    }
    // SDL opens a device paused; from here on fill() is called on the audio thread.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // Closing first ends the callbacks before the mixer and the clips they read are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::fill(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_.mix(reinterpret_cast<float*>(stream),
                      static_cast<std::size_t>(bytes) / sizeof(float));
}

const Clip* SdlAudio::clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    // The entry is made before loading and stays null on failure, so a missing sound is looked for
    // and logged once. Voices hold the raw pointer, which stays valid because entries are not
    // removed or loaded again.
    auto& c = clips_[name];
    std::string path = "assets/sounds/" + name + ".wav";
    auto bytes = resources_.read(path);
    if (!bytes) {
        log().error("sound not found: " + name + " (" + path + ")");
        return nullptr;
    }
    std::string error;
    c = decodeWav(*bytes, error);
    if (!c) log().error("sound cannot be decoded: " + path + " (" + error + ")");
    return c.get();
}

void SdlAudio::play(const std::string& name, float volume, bool loop, bool music) {
    const Clip* c = clip(name);
    if (!c) return;
    // Before the lock: open() may set device_, and a Lock made earlier would hold nothing while
    // the callback already runs.
    open();
    Lock lock(device_);
    if (music) {
        // Kept apart from the gain: 0.5 at -20 dB plays at 0.05, and returns to 0.5 when the
        // parameter goes back to 0 dB.
        musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
        mixer_.setMusicVolume(musicGain_ * musicVolume_);
        // A screen that starts the music that is already playing does not restart it.
        if (name == musicClip_ && mixer_.musicPlaying()) return;
        musicClip_ = name;
        mixer_.playMusic(*c, musicGain_ * musicVolume_);
        return;
    }
    mixer_.play(*c, volume, loop);
}

void SdlAudio::stopMusic() {
    Lock lock(device_);
    mixer_.stopMusic();
    musicClip_.clear();
}

void SdlAudio::setMixerParameter(const std::string& name, float decibels) {
    if (name != "MusicVol") {
        log().error("unknown mixer parameter: " + name);
        return;
    }
    // Kept as given, so mixerParameter() returns it even where the gain is clamped.
    musicDecibels_ = decibels;
    Lock lock(device_);
    musicGain_ = gainOfDecibels(decibels);
    mixer_.setMusicVolume(musicGain_ * musicVolume_);
}

float SdlAudio::mixerParameter(const std::string& name) const {
    return name == "MusicVol" ? musicDecibels_ : 0;
}

bool SdlAudio::musicPlaying() const {
    Lock lock(device_);
    return mixer_.musicPlaying();
}

float SdlAudio::musicVolume() const {
    Lock lock(device_);
    return mixer_.musicVolume();
}

int SdlAudio::effectsPlaying() const {
    // The audio thread frees a voice when its samples run out, so even a read needs the lock.
    Lock lock(device_);
    return mixer_.effectsPlaying();
}

}  // namespace zuvo
