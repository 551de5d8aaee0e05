/*
 * Plays sounds through SDL_mixer, with channel 0 kept for music and the other fifteen for effects.
 * A clip is decoded on its first use and kept until the destructor. Music loudness is the product
 * of the source's volume and the mixer gain, set anew when either changes; effects take only their
 * own volume.
 */
#include "desktop/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kChannels = 16;
}  // namespace

float gainOfDecibels(float db) {
    if (!(db > -80)) return 0;  // also NaN
    // -20 dB gives 0.1 and 0 dB gives 1; anything above 0 dB is held at 1.
    return std::clamp(std::pow(10.0f, db / 20), 0.0f, 1.0f);
}

std::unique_ptr<SdlAudio> SdlAudio::open(const Resources& resources) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log().line(std::string("no sound device, running silent: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log().line(std::string("no sound device, running silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // Mix_PlayChannel with -1 passes over reserved channels, so an effect cannot take the music's
    // place.
    Mix_ReserveChannels(1);  // channel 0 is the music's
    return std::unique_ptr<SdlAudio>(new SdlAudio(resources));
}

SdlAudio::~SdlAudio() {
    // Playback stops first, since a chunk must not be freed while a channel plays it, and the
    // chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    // The entry exists as null before loading, so a clip that fails is logged once and not tried
    // again.
    Mix_Chunk*& c = chunks_[clip];
    std::string path = "assets/sounds/" + clip + ".wav";
    auto bytes = resources_.read(path);
    if (!bytes) {
        log().error("sound not found: " + clip + " (" + path + ")");
        return nullptr;
    }
    c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!c) log().error("sound cannot be decoded: " + path + " (" + Mix_GetError() + ")");
    return c;
}

void SdlAudio::play(const std::string& clip, float volume, bool loop, bool music) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    if (music) {
        musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
        // Set before the check below, so that the same music asked for at another volume still
        // changes loudness.
        applyMusicVolume();
        // A screen that starts the music that is already playing does not restart it.
        if (clip == musicClip_ && Mix_Playing(kMusicChannel)) return;
        musicClip_ = clip;
        Mix_HaltChannel(kMusicChannel);
        Mix_PlayChannel(kMusicChannel, c, -1);
        return;
    }
    // The result is -1 when no channel is free; the effect is then dropped.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudio::stopMusic() {
    Mix_HaltChannel(kMusicChannel);
    musicClip_.clear();
}

void SdlAudio::setMixerParameter(const std::string& name, float decibels) {
    if (name != "MusicVol") {
        log().error("unknown mixer parameter: " + name);
        return;
    }
    musicGain_ = gainOfDecibels(decibels);
    applyMusicVolume();
}

void SdlAudio::applyMusicVolume() {
    Mix_Volume(kMusicChannel,
               static_cast<int>(std::lround(musicGain_ * musicVolume_ * MIX_MAX_VOLUME)));
}

}  // namespace zuvo
