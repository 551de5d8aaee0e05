/*
 * Measures each frame from next() and, in afterSwap(), sleeps away what is left of a sixtieth of a
 * second when the display does not do the waiting.
 */
#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <thread>

#include "platform/core/Log.h"

namespace zuvo {

namespace {
constexpr std::chrono::duration<double> kFrame{1.0 / 60};
constexpr int kProbeFrames = 30;
}  // namespace

FramePacer::FramePacer(float maxSeconds, bool vsync)
    : max_(maxSeconds > 0 ? maxSeconds : 0.1f), vsync_(vsync) {}

float FramePacer::next() {
    auto now = Clock::now();
    float dt = first_ ? static_cast<float>(kFrame.count())
                      : std::chrono::duration<float>(now - last_).count();
    first_ = false;
    last_ = start_ = now;
    return std::clamp(dt, 0.0f, max_);
}

void FramePacer::afterSwap(bool idle) {
    auto took = Clock::now() - start_;
    // Idle frames are left out, as their timing says nothing about the swap.
    if (vsync_ && !idle && swaps_ < kProbeFrames) {
        // Some drivers accept a swap interval and still return at once (virtual displays).
        if (took < kFrame / 4) ++quickSwaps_;
        // 30 * 3 / 4 is 22, so at least 23 of the 30 probed frames must be quick, each under about
        // 4.2 ms including its work.
        if (++swaps_ == kProbeFrames && quickSwaps_ > kProbeFrames * 3 / 4) {
            vsync_ = false;
            log().line("the display does not pace frames: holding them to 60 a second");
        }
    }
    if ((!vsync_ || idle) && took < kFrame)
        std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(kFrame - took));
}

}  // namespace zuvo
