// The mixer without a sound device: what it adds up, where voices end, loop and run out.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/sound/Mixer.h"

namespace zuvo {
namespace {

std::vector<float> mixed(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames, 99.0f);  // overwritten, not added to
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, SumsVoicesAtTheirVolumesAndClips) {
    Clip a{{0.5f, 0.5f, 0.5f}}, b{{0.25f, 0.25f}};
    Mixer m;
    m.play(a, 0.5f, false);
    m.play(b, 1, false);
    m.playMusic(b, 0.4f);
    EXPECT_EQ(m.effectsPlaying(), 2);
    auto out = mixed(m, 4);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f + 0.1f);
    EXPECT_FLOAT_EQ(out[2], 0.25f + 0.1f);  // b has ended, the music looped
    EXPECT_FLOAT_EQ(out[3], 0.1f);          // a has ended too
    EXPECT_EQ(m.effectsPlaying(), 0);
    EXPECT_TRUE(m.musicPlaying());

    Clip loud{{0.9f, -0.9f}};
    m.stopMusic();
    m.play(loud, 1, false);
    m.play(loud, 1, false);
    out = mixed(m, 3);
    EXPECT_EQ(out, (std::vector<float>{1, -1, 0}));
}

TEST(Mixer, LoopedEffectsRepeatAcrossBuffers) {
    Clip c{{1, 2, 3}};
    Mixer m;
    m.play(c, 0.1f, true);
    std::vector<float> all;
    for (int i = 0; i < 4; ++i) {
        auto part = mixed(m, 2);
        all.insert(all.end(), part.begin(), part.end());
    }
    std::vector<float> expect{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
    ASSERT_EQ(all.size(), expect.size());
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_FLOAT_EQ(all[i], expect[i]) << i;
    EXPECT_EQ(m.effectsPlaying(), 1);
}

TEST(Mixer, DropsSoundsWhenEveryVoiceIsBusyAndFreesVoicesThatEnd) {
    Clip c{{0.01f}};
    Mixer m;
    for (int i = 0; i < Mixer::kEffectVoices; ++i) EXPECT_TRUE(m.play(c, 1, false));
    EXPECT_FALSE(m.play(c, 1, false));
    mixed(m, 1);
    EXPECT_EQ(m.effectsPlaying(), 0);
    EXPECT_TRUE(m.play(c, 1, false));
    // An empty clip ends at once, even looped, instead of spinning.
    Clip empty;
    m.playMusic(empty, 1);
    mixed(m, 4);
    EXPECT_FALSE(m.musicPlaying());
}

}  // namespace
}  // namespace zuvo
