// Sound through SDL's audio and the app's mixer with the clips built into the program, on SDL's
// dummy sound driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "desktop/sound/Audio.h"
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

TEST(Audio, PlaysBuiltInClipsAndSetsTheMusicVolume) {
    Resources resources;
    SdlAudio audio(resources);
    // Played before the window's first frame: kept, and the device opens once it may.
    audio.play("music", 0.5f, true, true);
    EXPECT_FALSE(audio.running());
    audio.start();
    ASSERT_TRUE(audio.running()) << "no sound device even with SDL_AUDIODRIVER=dummy";
    std::size_t before = log().lines().size();
    audio.play("click", 1, false, false);
    EXPECT_EQ(audio.effectsPlaying(), 1);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    audio.setMixerParameter("MusicVol", -20);
    EXPECT_NEAR(audio.musicVolume(), 0.05f, 1e-6);  // 0.5 * 0.1
    audio.setMixerParameter("MusicVol", 0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    // The same music again does not restart it; a new volume still applies.
    audio.play("music", 0.25f, true, true);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);
    EXPECT_TRUE(audio.musicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.musicPlaying());
    // A clip that does not exist is reported once, however often it is asked for.
    audio.play("no_such_clip", 1, false, false);
    audio.play("no_such_clip", 1, false, false);
    audio.setMixerParameter("Unknown", 0);
    const auto& lines = log().lines();
    auto errors = std::count_if(lines.begin() + static_cast<long>(before), lines.end(),
                                [](const LogLine& l) { return l.level == LogLevel::Error; });
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(lines[lines.size() - 2].text,
              "sound not found: no_such_clip (assets/sounds/no_such_clip.wav)");
    EXPECT_EQ(lines.back().text, "unknown mixer parameter: Unknown");
}

TEST(Audio, TheDeviceOpensAtTheFirstSoundAndEveryBuiltInClipDecodes) {
    Resources resources;
    SdlAudio audio(resources);
    audio.start();
    EXPECT_FALSE(audio.running());  // a silent app keeps no sound thread
    std::size_t before = log().lines().size();
    for (const char* clip : {"click", "pull", "shot", "reload", "empty", "win", "music"})
        audio.play(clip, 1, true, false);
    EXPECT_TRUE(audio.running());
    EXPECT_EQ(log().lines().size(), before);  // nothing failed to load
    EXPECT_EQ(audio.effectsPlaying(), 7);
}

}  // namespace
}  // namespace zuvo
