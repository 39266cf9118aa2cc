/*
 * Checks WAV header reading and the Audio layer above a device: clips, one-shots, sources, volumes
 * and music. Audio calls go to a recording device that wraps the silent one, so playback ends by
 * the time passed to Audio::Update and not by the real clock. The tests then compare Audio's own
 * state with what the device was told. Sound files are written to a temporary directory for the
 * run, and it is removed afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "WavFile.h"
#include "engine/audio/Audio.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/GameObject.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

// Counts line ends, so a message is counted once its newline has been written.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The silent device, plus a record of the volumes it was given.
class RecordingDevice : public AudioDevice {
  public:
    std::shared_ptr<SoundData> Load(const std::string& path) override { return inner->Load(path); }
    // The inner device hands out the voice number, and the volume is filed under it so a test can
    // look it up by voice.
    int Play(const SoundData& s, float volume, bool loop) override {
        int id = inner->Play(s, volume, loop);
        volumes[id] = volume;
        return id;
    }
    void Stop(int voice) override { inner->Stop(voice); }
    bool IsPlaying(int voice) const override { return inner->IsPlaying(voice); }
    // Recorded and not passed on: the tests read the volume from the map, while inner keeps
    // deciding what is still playing.
    void SetVolume(int voice, float volume) override { volumes[voice] = volume; }
    void PlayMusic(const std::string& path, float volume) override {
        inner->PlayMusic(path, volume);
        musicVolume = volume;
    }
    void StopMusic() override { inner->StopMusic(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool musicPlaying() const override { return inner->musicPlaying(); }
    bool silent() const override { return true; }
    void Update(float dt) override { inner->Update(dt); }

    std::unique_ptr<AudioDevice> inner = CreateSilentAudioDevice();
    std::map<int, float> volumes;
    // Negative until music is started or its volume set, a value no clamped volume can have.
    float musicVolume = -1;
};

class AudioTest : public testutil::CleanWorld {
  protected:
    void SetUp() override {
        CleanWorld::SetUp();
        Audio::Reset();
        Audio::SetDevice(&device_);
        // The device must be set first, since LoadClip returns null without one. 4000 frames at
        // 8000 Hz make 0.5 s.
        half_ = Audio::LoadClip(testwav::Write("half.wav", testwav::WavFormat{8000, 1, 16, 4000}));
        ASSERT_TRUE(half_);
    }
    void TearDown() override {
        // World objects go first, while Audio still has its device. Audio is then reset before
        // device_, a member of this fixture, is destroyed.
        CleanWorld::TearDown();
        Audio::Reset();
        std::filesystem::remove_all(testwav::TempDir());
    }

    RecordingDevice device_;
    std::shared_ptr<AudioClip> half_;  // 0.5 s
};

TEST(WavInfoTest, LengthComesFromTheHeader) {
    struct Case {
        testwav::WavFormat format;
        float seconds;
    };
    // The length is frames / sample rate, whatever the channels and bits: 11025 / 44100 = 0.25 s
    // in stereo, 800 / 8000 = 0.1 s in mono. Zero frames is valid and gives a length of 0.
    const Case cases[] = {
        {{8000, 1, 16, 4000}, 0.5f},          {{22050, 2, 8, 22050}, 1.0f},
        {{44100, 2, 16, 11025}, 0.25f},       {{48000, 1, 32, 0}, 0.0f},
        {{8000, 1, 16, 800, "odd"}, 0.1f},     // a padded chunk before the samples
        {{8000, 1, 16, 800, "", true}, 0.1f},  // size left unset: what the file holds
    };
    for (const Case& c : cases) {
        std::string path = testwav::Write("case.wav", c.format);
        WavInfo info;
        std::string error;
        ASSERT_TRUE(ReadWavInfo(path, info, error)) << error;
        EXPECT_NEAR(info.length(), c.seconds, 1e-6f)
            << c.format.sampleRate << " Hz, " << c.format.frames << " frames";
        EXPECT_EQ(info.channels, c.format.channels);
    }
    std::filesystem::remove_all(testwav::TempDir());
}

TEST_F(AudioTest, BadWavLoadsAsNullWithOneLine) {
    std::string good = testwav::Bytes({});
    std::string noChannels = good;
    // Bytes 22 and 23 of a standard WAV header hold the channel count.
    noChannels[22] = noChannels[23] = 0;
    std::string dataFirst = "RIFF\x10\0\0\0WAVEdata\x04\0\0\0abcd";
    dataFirst.resize(24);
    // In the standard layout the format chunk spans bytes 12 to 35, so 30 bytes cut it short and
    // 36 bytes end just before the data chunk.
    const std::pair<const char*, std::string> cases[] = {
        {"empty.wav", ""},
        {"text.wav", "hello, this is not a sound"},
        {"truncated.wav", good.substr(0, 30)},
        {"nochannels.wav", noChannels},
        {"nodata.wav", good.substr(0, 36)},
        {"datafirst.wav", dataFirst},
    };
    for (auto& [name, bytes] : cases) {
        std::string path = testwav::Write(name, bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Audio::LoadClip(path), nullptr) << name;
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1) << name;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Audio::LoadClip((testwav::TempDir() / "missing.wav").string()), nullptr);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
}

TEST_F(AudioTest, OneShotPlaysUntilItsLengthHasPassed) {
    EXPECT_FLOAT_EQ(half_->length(), 0.5f);
    int voice = Audio::PlayOneShot(half_, 1);
    ASSERT_NE(voice, 0);
    // 0.2 + 0.2 = 0.4 s is still inside the 0.5 s clip; another 0.11 makes 0.51 and ends it.
    Audio::Update(0.2f);
    EXPECT_TRUE(device_.IsPlaying(voice));
    Audio::Update(0.2f);
    EXPECT_TRUE(device_.IsPlaying(voice));
    EXPECT_EQ(Audio::oneShotsPlaying(), 1);
    Audio::Update(0.11f);
    EXPECT_FALSE(device_.IsPlaying(voice));
    EXPECT_EQ(Audio::oneShotsPlaying(), 0);

    // Voice 0 means nothing was started, here because there is no clip.
    EXPECT_EQ(Audio::PlayOneShot(nullptr, 1), 0);
}

TEST_F(AudioTest, LoopingSourceKeepsPlayingUntilStopped) {
    GameObject* go = GameObject::Create("Sound");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = half_;
    src->loop = true;
    src->Play();
    // 50 steps of 0.1 s are 5 s, ten times the clip's length.
    for (int i = 0; i < 50; ++i) Audio::Update(0.1f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    src->loop = false;
    src->Play();
    Audio::Update(0.3f);
    EXPECT_TRUE(src->isPlaying());
    Audio::Update(0.3f);
    EXPECT_FALSE(src->isPlaying()) << "without loop the clip ends";
}

TEST_F(AudioTest, SourcePlaysOnEnableAndStopsWhenDisabled) {
    GameObject* go = GameObject::Create("Sound");
    AudioSource* src = nullptr;
    {
        // Holds back the component's wake-up until the block closes. Otherwise the source would be
        // enabled before its clip was set and have nothing to play.
        World::DeferredAwake scope;
        src = go->AddComponent<AudioSource>();
        src->clip = half_;
        src->loop = true;
    }
    EXPECT_TRUE(src->isPlaying()) << "playOnAwake";
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // With the flag off, enabling the object again must not restart the loop that disabling it
    // stopped.
    src->playOnAwake = false;
    go->SetActive(true);
    EXPECT_FALSE(src->isPlaying());

    src->PlayOneShot(half_, 0.5f);
    EXPECT_TRUE(src->isPlaying()) << "a one-shot counts as playing";
    Audio::Update(0.6f);
    EXPECT_FALSE(src->isPlaying());

    src->Play();
    // The source is destroyed while its loop is running; the frame lets the destruction take
    // effect. The device must stay in place and no one-shot may be left over.
    Destroy(go);
    testutil::LogicFrame();
    EXPECT_EQ(Audio::device(), &device_);
    EXPECT_EQ(Audio::oneShotsPlaying(), 0);
}

TEST_F(AudioTest, VolumesClampAndMultiply) {
    struct Case {
        float in, out;
    };
    // Values outside 0 to 1 go to the nearer end, and NaN becomes 0. The last case leaves the
    // three volumes at 0, which is why they are set again below.
    const Case cases[] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {NAN, 0}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        Audio::SetMasterVolume(c.in);
        Audio::SetSfxVolume(c.in);
        Audio::SetMusicVolume(c.in);
        EXPECT_EQ(Audio::masterVolume(), c.out) << c.in;
        EXPECT_EQ(Audio::sfxVolume(), c.out) << c.in;
        EXPECT_EQ(Audio::musicVolume(), c.out) << c.in;
    }

    Audio::SetMasterVolume(0.5f);
    Audio::SetSfxVolume(0.5f);
    int voice = Audio::PlayOneShot(half_, 3);  // clamped to 1
    // 1 * 0.5 master * 0.5 effects = 0.25. Raising the effects volume to 1 then reaches the
    // playing voice without an Update.
    EXPECT_FLOAT_EQ(device_.volumes[voice], 0.25f);
    Audio::SetSfxVolume(1);
    EXPECT_FLOAT_EQ(device_.volumes[voice], 0.5f) << "playing effects follow the volume";

    GameObject* go = GameObject::Create("Sound");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = half_;
    src->volume = 0.5f;
    src->Play();
    // The map is ordered by voice number, so its last key is the source just started, provided
    // that later voices get higher numbers.
    int id = device_.volumes.rbegin()->first;
    EXPECT_FLOAT_EQ(device_.volumes[id], 0.25f);
    src->mute = true;
    // A step of zero length passes the source's changed settings to the device without moving
    // playback on.
    Audio::Update(0);
    EXPECT_FLOAT_EQ(device_.volumes[id], 0.0f);
    EXPECT_TRUE(src->isPlaying()) << "muted is still playing";
    src->mute = false;
    src->volume = 5;
    Audio::Update(0);
    // The volume of 5 counts as 1, leaving the master's 0.5 as the product.
    EXPECT_FLOAT_EQ(device_.volumes[id], 0.5f);

    std::string track = testwav::Write("track.wav", testwav::WavFormat{});
    Audio::SetMusicVolume(0.5f);
    Audio::PlayMusic(track, 0.8f);
    // Music multiplies its own volume with the master and music settings, 0.8 * 0.5 * 0.5 = 0.2,
    // and leaves the effects volume out.
    EXPECT_FLOAT_EQ(device_.musicVolume, 0.8f * 0.5f * 0.5f);
    Audio::SetMasterVolume(1);
    EXPECT_FLOAT_EQ(device_.musicVolume, 0.4f);
}

TEST_F(AudioTest, OneShotPoolIsReusedAndBounded) {
    for (int i = 0; i < 100; ++i) {
        Audio::PlayOneShot(half_, 1);
        // 0.6 s outlasts the 0.5 s clip, so the voice is free before the next round.
        Audio::Update(0.6f);
    }
    EXPECT_EQ(Audio::oneShotPoolSize(), 1) << "finished voices are reused";

    std::vector<int> voices;
    // With no Update in between, no voice can finish, so 100 requests press against the limit.
    for (int i = 0; i < 100; ++i) voices.push_back(Audio::PlayOneShot(half_, 1));
    EXPECT_EQ(Audio::oneShotPoolSize(), Audio::kMaxOneShots);
    EXPECT_EQ(Audio::oneShotsPlaying(), Audio::kMaxOneShots);
    EXPECT_FALSE(device_.IsPlaying(voices.front())) << "the oldest effect gave way";
    EXPECT_TRUE(device_.IsPlaying(voices.back()));

    Audio::Update(1);
    EXPECT_EQ(Audio::oneShotsPlaying(), 0);
    // The pool keeps its entries after the sounds end, so ten new ones fit without changing its
    // size.
    for (int i = 0; i < 10; ++i) Audio::PlayOneShot(half_, 1);
    EXPECT_EQ(Audio::oneShotPoolSize(), Audio::kMaxOneShots);
}

TEST_F(AudioTest, MusicPlaysOneTrackAndReportsMissingFiles) {
    std::string track = testwav::Write("track.wav", testwav::WavFormat{});
    Audio::PlayMusic(track, 1);
    EXPECT_TRUE(Audio::musicPlaying());
    EXPECT_EQ(Audio::musicPath(), track);
    Audio::Update(100);
    EXPECT_TRUE(Audio::musicPlaying()) << "music loops";
    Audio::StopMusic();
    EXPECT_FALSE(Audio::musicPlaying());

    testing::internal::CaptureStderr();
    Audio::PlayMusic((testwav::TempDir() / "none.ogg").string(), 1);
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_FALSE(Audio::musicPlaying());
    // A failed start leaves no path behind, so musicPath does not name a track that is not
    // playing.
    EXPECT_EQ(Audio::musicPath(), "");
}

TEST_F(AudioTest, ChangingTheDeviceStopsWhatPlayed) {
    GameObject* go = GameObject::Create("Sound");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = half_;
    src->loop = true;
    src->Play();
    int oneShot = Audio::PlayOneShot(half_, 1);
    Audio::PlayMusic(testwav::Write("track.wav", testwav::WavFormat{}), 1);

    // Local to the test and gone before TearDown, so Audio must have let go of it by then;
    // SetDevice(nullptr) below sees to that.
    RecordingDevice other;
    Audio::SetDevice(&other);
    EXPECT_FALSE(device_.IsPlaying(oneShot));
    EXPECT_FALSE(device_.musicPlaying());
    EXPECT_FALSE(src->isPlaying());
    // Voice numbers belong to the device that gave them out, so the pool is emptied and not
    // carried over.
    EXPECT_EQ(Audio::oneShotPoolSize(), 0);

    Audio::SetDevice(nullptr);
    src->Play();
    EXPECT_FALSE(src->isPlaying()) << "no device: nothing plays";
    EXPECT_EQ(Audio::PlayOneShot(half_, 1), 0);
    EXPECT_EQ(Audio::LoadClip("anything.wav"), nullptr);
}

}  // namespace
