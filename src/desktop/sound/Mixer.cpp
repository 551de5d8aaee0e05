/*
 * Keeps each voice as a clip pointer with a read position; a null clip marks a free voice. Samples
 * are not copied, so a clip must outlive the voices that play it.
 */
#include "desktop/sound/Mixer.h"

#include <algorithm>

namespace zuvo {

bool Mixer::play(const Clip& clip, float volume, bool loop) {
    auto free = std::find_if(effects_.begin(), effects_.end(),
                             [](const Voice& v) { return v.clip == nullptr; });
    if (free == effects_.end()) return false;
    *free = {&clip, 0, std::clamp(volume, 0.0f, 1.0f), loop};
    return true;
}

void Mixer::playMusic(const Clip& clip, float volume) {
    music_ = {&clip, 0, std::clamp(volume, 0.0f, 1.0f), true};
}

void Mixer::setMusicVolume(float volume) {
    music_.volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::stopMusic() {
    music_.clip = nullptr;
}

int Mixer::effectsPlaying() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}

void Mixer::add(Voice& v, float* out, std::size_t frames) {
    const auto& s = v.clip->samples;
    for (std::size_t i = 0; i < frames;) {
        if (v.at >= s.size()) {
            // An empty looped clip has to end here, or the loop would never advance.
            if (!v.loop || s.empty()) {
                v.clip = nullptr;
                return;
            }
            v.at = 0;
        }
        // A looped clip of 100 samples at position 90, asked for 30 frames, gives 10 samples, then
        // 20 from its start.
        std::size_t n = std::min(frames - i, s.size() - v.at);
        for (std::size_t k = 0; k < n; ++k) out[i + k] += s[v.at + k] * v.volume;
        i += n;
        v.at += n;
    }
    // A voice that ends exactly with the buffer is freed now, not at the next mix.
    if (v.at >= s.size() && !v.loop) v.clip = nullptr;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    if (music_.clip) add(music_, out, frames);
    for (auto& v : effects_)
        if (v.clip) add(v, out, frames);
    // Clamped only after summing: 0.8 + 0.7 - 0.6 comes out as 0.9, where clamping at each step
    // would give 0.4.
    for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace zuvo
