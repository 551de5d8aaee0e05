// Sound through SDL2_mixer with the clips built into the program, on SDL's dummy sound driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "desktop/Audio.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace zuvo {
namespace {

TEST(Audio, MusicVolumeInDecibelsBecomesAGain) {
    struct Case {
        float db, gain;
    };
    const Case cases[] = {{0, 1},   {-20, 0.1f}, {-6.0206f, 0.5f}, {-40, 0.01f},
                          {-80, 0}, {-200, 0},   {6, 1},           {NAN, 0}};
    for (const auto& c : cases) EXPECT_NEAR(gainOfDecibels(c.db), c.gain, 1e-4) << c.db;
}

TEST(Audio, PlaysBuiltInClipsAndSetsTheMusicChannelsVolume) {
    Resources resources;
    auto audio = SdlAudio::open(resources);
    ASSERT_TRUE(audio) << "no sound device even with SDL_AUDIODRIVER=dummy";
    std::size_t before = log().lines().size();
    audio->play("click", 1, false, false);
    audio->play("music", 0.5f, true, true);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio->setMixerParameter("MusicVol", -20);
    EXPECT_EQ(Mix_Volume(0, -1), 6);  // 128 * 0.5 * 0.1
    audio->setMixerParameter("MusicVol", 0);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Mix_Playing(0));
    audio->stopMusic();
    EXPECT_FALSE(Mix_Playing(0));
    // A clip that does not exist is reported once, however often it is asked for.
    audio->play("no_such_clip", 1, false, false);
    audio->play("no_such_clip", 1, false, false);
    const auto& lines = log().lines();
    auto errors = std::count_if(lines.begin() + static_cast<long>(before), lines.end(),
                                [](const LogLine& l) { return l.level == LogLevel::Error; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(lines.back().text, "sound not found: no_such_clip (assets/sounds/no_such_clip.wav)");
}

}  // namespace
}  // namespace zuvo
