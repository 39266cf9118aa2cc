/*
 * Drives the device that CreateSdlAudioDevice returns through its public calls: sounds loaded
 * whole, streams opened as music, and the silent device that takes over when no driver opens. Each
 * test sets SDL_AUDIODRIVER before it creates the device, because SDL consults the variable while
 * audio is being opened. The fixture then restores the variable and deletes the folder of
 * generated WAV files. Refused files are checked by a null result and by counting the lines on
 * stderr, so nothing else may print while output is captured.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "WavFile.h"
#include "engine/backend/SdlAudioDevice.h"

using namespace engine;

namespace {

// SDL's "dummy" audio driver mixes without a sound card, so the real mixer path runs here too.
class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    // The value is copied because a later setenv may invalidate the pointer getenv gave. An empty
    // optional means the variable was unset, which differs from being set to an empty string.
    void SetUp() override {
        const char* was = std::getenv("SDL_AUDIODRIVER");
        saved_ = was ? std::optional<std::string>(was) : std::nullopt;
    }
    void TearDown() override {
        if (saved_)
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        // The test body's device and streams are destroyed before TearDown runs, so none of them
        // still reads from this folder. TempDir creates the folder if needed, so a test that wrote
        // nothing is fine too.
        std::filesystem::remove_all(testwav::TempDir());
    }
    std::optional<std::string> saved_;
};

TEST_F(SdlAudioDeviceTest, PlaysAndStopsThroughTheMixer) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = CreateSdlAudioDevice();
    ASSERT_TRUE(device);
    // The silent device is non-null as well, so only this check proves that the mixer is being
    // tested.
    ASSERT_FALSE(device->silent()) << "the dummy driver opens";

    auto sound = device->Load(testwav::Write("tone.wav", testwav::WavFormat{22050, 1, 16, 22050 * 2}));
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->length(), 2.0f, 0.01f) << "converted to the mixer's format, still two seconds";

    int loop = device->Play(*sound, 0.5f, true);
    // A volume above 1 must still give a voice.
    int once = device->Play(*sound, 2.0f, false);
    ASSERT_NE(loop, 0);
    ASSERT_NE(once, 0);
    EXPECT_NE(loop, once);
    EXPECT_TRUE(device->IsPlaying(loop));
    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
    EXPECT_TRUE(device->IsPlaying(once));

    // More voices than the 16 channels it starts with.
    std::vector<int> voices;
    // These loop so that none can run out before the check. Checking after all 40 have started
    // also shows that later voices did not displace earlier ones.
    for (int i = 0; i < 40; ++i) voices.push_back(device->Play(*sound, 1, true));
    for (int v : voices) EXPECT_TRUE(v != 0 && device->IsPlaying(v));

    testing::internal::CaptureStderr();
    EXPECT_EQ(device->Load((testwav::TempDir() / "missing.wav").string()), nullptr);
    // PlayMusic's failure is seen through musicPlaying() and its line on stderr: one line for this
    // call and one for Load make the two expected.
    device->PlayMusic((testwav::TempDir() / "missing.ogg").string(), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_FALSE(device->musicPlaying());

    device->PlayMusic(testwav::Write("music.wav", testwav::WavFormat{}), 0.3f);
    EXPECT_TRUE(device->musicPlaying());
    device->StopMusic();
    EXPECT_FALSE(device->musicPlaying());
}

// Music is read as it plays: opening it decodes nothing, one stream plays at a time, and a
// stream that is stopped or replaced holds nothing more.
TEST_F(SdlAudioDeviceTest, StreamsPlayOneAtATimeAsMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = CreateSdlAudioDevice();
    ASSERT_TRUE(device && !device->silent());
    auto first = device->Open(testwav::Write("first.wav", testwav::WavFormat{22050, 1, 16, 22050 * 3}));
    auto second = device->Open(testwav::Write("second.wav", testwav::WavFormat{22050, 1, 16, 22050}));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->length(), 3.0f, 0.01f);
    EXPECT_FALSE(device->musicPlaying()) << "opening plays nothing";

    // A stream's voice answers to IsPlaying, Stop and SetVolume like a sound's, but it also counts
    // as the music.
    const int a = device->Play(*first, 0.5f, true);
    ASSERT_NE(a, 0);
    EXPECT_TRUE(device->IsPlaying(a));
    EXPECT_TRUE(device->musicPlaying());
    device->SetVolume(a, 0.2f);
    // Effects play beside it on their own channels.
    auto effect = device->Load(testwav::Write("pop.wav", testwav::WavFormat{44100, 1, 16, 4410}));
    ASSERT_TRUE(effect);
    // 4410 frames at 44100 Hz last a tenth of a second, so IsPlaying has to be asked straight
    // away.
    const int pop = device->Play(*effect, 1, false);
    EXPECT_TRUE(device->IsPlaying(pop));
    EXPECT_TRUE(device->IsPlaying(a));

    const int b = device->Play(*second, 0.5f, false);
    ASSERT_NE(b, 0);
    EXPECT_FALSE(device->IsPlaying(a)) << "a new stream replaces the last";
    EXPECT_TRUE(device->IsPlaying(b));
    device->Stop(a);  // no longer its voice: nothing happens to b
    EXPECT_TRUE(device->IsPlaying(b));
    device->Stop(b);
    EXPECT_FALSE(device->IsPlaying(b));
    EXPECT_FALSE(device->musicPlaying());
    // Opened again later, it plays again.
    const int again = device->Play(*first, 0.5f, true);
    EXPECT_TRUE(device->IsPlaying(again));
}

TEST_F(SdlAudioDeviceTest, SoundsPastTheirBoundsAreRefusedByTheMixerToo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = CreateSdlAudioDevice();
    ASSERT_TRUE(device && !device->silent());
    testing::internal::CaptureStderr();
    // 1 KB at 1 Hz: some 170 MB once resampled, before the bound.
    EXPECT_EQ(device->Load(testwav::Write("slow.wav", testwav::WavFormat{1, 1, 16, 500})), nullptr);
    // The rate alone rules this file out, so streaming it is refused just as loading it is.
    EXPECT_EQ(device->Open(testwav::Write("slow.wav", testwav::WavFormat{1, 1, 16, 500})), nullptr);
    // Four minutes decoded whole would be 40 MB; as music it streams.
    const std::string longTrack = testwav::Write("long.wav", testwav::WavFormat{8000, 1, 16, 8000 * 240});
    // 8000 Hz is within the allowed rates, so here it is the decoded size that refuses the file.
    // Open accepts the same path below.
    EXPECT_EQ(device->Load(longTrack), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    EXPECT_NE(err.find("outside 4000..192000"), std::string::npos) << err;
    EXPECT_NE(err.find("would decode to"), std::string::npos) << err;
    auto stream = device->Open(longTrack);
    ASSERT_TRUE(stream);
    EXPECT_NEAR(stream->length(), 240.0f, 0.01f);
}

TEST_F(SdlAudioDeviceTest, FallsBackToTheSilentDeviceWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    auto device = CreateSdlAudioDevice();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->silent());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

    auto sound = device->Load(testwav::Write("tone.wav", testwav::WavFormat{8000, 1, 16, 8000}));
    ASSERT_TRUE(sound);
    // The silent device moves its voices on by the seconds passed to Update. The sound lasts 8000
    // / 8000 = 1 second: after 0.5 it still plays, after 0.5 + 0.6 = 1.1 it has ended.
    int voice = device->Play(*sound, 1, false);
    device->Update(0.5f);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Update(0.6f);
    EXPECT_FALSE(device->IsPlaying(voice));
}

}  // namespace
