/*
 * Checks the game's sound layer end to end: which clip each call plays, at what volume, on which
 * pooled object, and how the stored settings steer it. The fixture writes silent WAV files into a
 * temporary folder, points Resources there and gives Audio and Resources one shared silent device,
 * so nothing depends on sound hardware or shipped assets. A test then creates a manager, which
 * loads its clips from that folder, so files must be altered before that step. Results are read by
 * scanning the world for sound objects and by looking at Prefs and Platform's vibration record.
 * Time passes only when a test steps frames and audio together.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/SoundButton.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/sound/SoundObject.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit PCM WAV of `seconds` of silence at 8 kHz.
void WriteWav(const fs::path& file, float seconds) {
    // At two bytes a frame, 0.5 seconds gives 4000 frames and 8000 bytes, and 30 seconds gives
    // 240000 frames and 480000 bytes.
    const uint32_t rate = 8000, frames = static_cast<uint32_t>(seconds * rate), bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Numbers go out as they lie in memory, which matches WAV's little-endian fields only on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: of the 44-byte header 36 remain, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The 16 bytes of the PCM format chunk follow in fixed order: format 1, one channel, sample
    // rate, bytes per second (16000), bytes per frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\0');
}

// The names serve twice: as the files SetUp writes and as the exact set of clips the streaming
// test expects to be decoded. A new effect clip loaded by the manager has to be added here too.
const char* const kEffects[] = {"button", "paper", "choice",       "select_bar", "miss",
                                "win",    "coin",  "popup_reward", "open_chest"};

class Sounds : public testutil::GameTest {
  protected:
    // No manager is created here, so a test can still remove or damage files before the clips are
    // loaded.
    void SetUp() override {
        testutil::GameTest::SetUp();
        root = temp.path();
        fs::create_directories(root / "sounds");
        for (const char* name : kEffects) WriteWav(root / "sounds" / (std::string(name) + ".wav"), 0.5f);
        for (const char* name : {"bg_1", "bg_2", "bg_3"})
            WriteWav(root / "sounds" / (std::string(name) + ".wav"), 30);
        // Clips are loaded through Resources and played through Audio, so both must be given the
        // same device.
        device = CreateSilentAudioDevice();
        Audio::SetDevice(device.get());
        Resources::SetAudioDevice(device.get());
        Resources::SetRoot(root.string());
        // Leftover settings would hide the defaults that the fresh-install test reads.
        Prefs::DeleteAll();
    }
    // Resources holds a plain pointer to the fixture's device, so it is cleared before the device
    // member is destroyed. The root returns to the shipped assets because the temporary folder
    // does not outlast the test.
    void TearDown() override {
        testutil::GameTest::TearDown();
        Resources::SetAudioDevice(nullptr);
        Resources::SetRoot(PEELWORKS_SOURCE_DIR "/assets");
    }

    // When this returns, the clips are loaded: tests look at SoundBG and PaperSound, or at the
    // captured log, straight afterwards.
    SoundManager* Manager() {
        SoundManager* m = CreateSoundManager(nullptr);
        testutil::Frame();
        return m;
    }
    // The sound objects that are out of the pool, playing or about to.
    static std::vector<SoundObject*> Playing() {
        std::vector<SoundObject*> out;
        World::ForEachObject([&](GameObject* go) {
            // An object resting in the pool is inactive, so activity in the hierarchy is what
            // tells a used sound object from a spare one.
            if (auto* s = go->GetComponent<SoundObject>(); s && go->activeInHierarchy()) out.push_back(s);
        });
        return out;
    }
    // Counts the inactive, pooled objects as well, so it shows whether an object was ever made,
    // where Playing() shows only those in use.
    static int AllSoundObjects() {
        int n = 0;
        World::ForEachObject([&](GameObject* go) { n += go->GetComponent<SoundObject>() != nullptr; });
        return n;
    }
    // Steps at 90 frames a second, rounded to the nearest frame: 0.6 seconds is 54 steps, enough
    // to outlast a 0.5 second effect. The world and the audio clock must advance together, or a
    // clip would never end or its object never notice.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 90 + 0.5f); ++i) {
            testutil::Frame();
            Audio::Update(1.0f / 90.0f);
        }
    }

    // Declared first so that it is destroyed last, after the device that reads files from this
    // folder.
    testutil::TempDir temp{"peelworks_sound_test"};

    fs::path root;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(Sounds, AFreshInstallPlaysMusicAtHalfEffectsAtFullAndVibrates200ms) {
    SoundManager* sound = Manager();
    EXPECT_FLOAT_EQ(sound->ValueBGMusic(), 0.5f);
    EXPECT_FLOAT_EQ(sound->ValueFXSound(), 1);
    EXPECT_FLOAT_EQ(sound->ValueVibration(), 1);

    sound->PlaySoundBG();
    ASSERT_TRUE(sound->objectBG);
    AudioSource* track = sound->objectBG->audioSource.Get();
    EXPECT_TRUE(track->isPlaying());
    EXPECT_TRUE(track->loop);
    EXPECT_FLOAT_EQ(track->volume, 0.5f);
    // rfind with position 0 is a starts-with test: any of the three tracks may have been chosen.
    EXPECT_EQ(track->clip->name().rfind("sounds/bg_", 0), 0u);

    sound->PlaySoundMiss();
    std::vector<SoundObject*> now = Playing();
    ASSERT_EQ(now.size(), 2u);
    // The order in which the world lists its objects is not relied on: the effect is whichever of
    // the two is not the music.
    SoundObject* effect = now[0] == sound->objectBG.Get() ? now[1] : now[0];
    EXPECT_FLOAT_EQ(effect->audioSource->volume, 1);
    EXPECT_FALSE(effect->audioSource->loop);
    EXPECT_EQ(effect->audioSource->clip->name(), "sounds/miss");

    sound->PlayVibration();
    EXPECT_EQ(Platform::vibrationCount(), 1);
    EXPECT_EQ(Platform::lastVibrationMs(), 200);
}

TEST_F(Sounds, EachEffectPlaysItsOwnClip) {
    SoundManager* sound = Manager();
    // Pointers to member functions paired with file stems, so one loop can drive every effect and
    // a swapped clip shows up under its name in the trace.
    const std::pair<void (SoundManager::*)(), const char*> effects[] = {
        {&SoundManager::PlaySoundButton, "button"},      {&SoundManager::PlaySoundPaperItem, "paper"},
        {&SoundManager::PlaySoundChoiceItem, "choice"},  {&SoundManager::PlaySoundSelectBar, "select_bar"},
        {&SoundManager::PlaySoundMiss, "miss"},          {&SoundManager::PlaySoundWinGame, "win"},
        {&SoundManager::PlaySoundEffectReceive, "coin"}, {&SoundManager::PlaySoundOpenChest, "open_chest"},
        {&SoundManager::PlaySoundPopup, "popup_reward"},
    };
    for (const auto& [play, name] : effects) {
        SCOPED_TRACE(name);
        (sound->*play)();
        std::vector<SoundObject*> now = Playing();
        // Exactly one is expected because the previous round ran its clip to the end; without
        // that, earlier effects would still be counted.
        ASSERT_EQ(now.size(), 1u);
        EXPECT_EQ(now[0]->audioSource->clip->name(), std::string("sounds/") + name);
        EXPECT_TRUE(now[0]->audioSource->isPlaying());
        Run(0.6f);  // the clip ends and its object goes back to the pool
        EXPECT_TRUE(Playing().empty());
    }
    // One pooled object served all nine.
    EXPECT_EQ(AllSoundObjects(), 1);
}

// The key strings are written out literally, odd spelling included, because they are the saved
// format: renaming one would drop the settings players already have.
TEST_F(Sounds, SettingsLiveUnderTheirKeysAndANewManagerReadsThem) {
    SoundManager* sound = Manager();
    sound->SettingMusic(0.25f);
    sound->SettingFxSound(0.75f);
    sound->SettingVirbration(0.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("BGMusic_Vol", -1), 0.25f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("FXSound_Vol", -1), 0.75f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Virbration_Vol", -1), 0.5f);

    // Written past the first manager, so 0.4 can reach the second one only through Prefs, while
    // the music's 0.25 shows that the setter really stored it.
    Prefs::SetFloat("FXSound_Vol", 0.4f);  // as another start of the game would find it
    SoundManager* again = Manager();
    EXPECT_FLOAT_EQ(again->ValueBGMusic(), 0.25f);
    EXPECT_FLOAT_EQ(again->ValueFXSound(), 0.4f);
    again->PlaySoundButton();
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_FLOAT_EQ(Playing()[0]->audioSource->volume, 0.4f);
    again->PlayVibration();
    EXPECT_EQ(Platform::lastVibrationMs(), 100);
}

TEST_F(Sounds, StoredValuesOutsideZeroToOneAreClamped) {
    SoundManager* sound = Manager();
    Prefs::SetFloat("BGMusic_Vol", 7);
    Prefs::SetFloat("FXSound_Vol", -2);
    // The values were stored after the manager was created, so the getters must clamp what they
    // read at the time of the call: 7 becomes 1 and -2 becomes 0. The setter below clamps before
    // it stores, so 3 is saved as 1.
    EXPECT_FLOAT_EQ(sound->ValueBGMusic(), 1);
    EXPECT_FLOAT_EQ(sound->ValueFXSound(), 0);
    sound->SettingVirbration(3);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Virbration_Vol", -1), 1);
}

TEST_F(Sounds, EffectVolumeZeroMakesNoEffectObjectAndVibrationZeroNeverVibrates) {
    SoundManager* sound = Manager();
    sound->SettingFxSound(0);
    sound->SettingVirbration(0);
    sound->PlaySoundButton();
    sound->PlaySoundMiss();
    sound->PlayVibration();
    // Counting pooled objects too proves that a muted effect is dropped before any object is taken
    // or made, not merely played at volume 0.
    EXPECT_EQ(AllSoundObjects(), 0);
    EXPECT_EQ(Platform::vibrationCount(), 0);
    // Music is not an effect: it still plays.
    sound->PlaySoundBG();
    EXPECT_TRUE(sound->objectBG->audioSource->isPlaying());
}

// While the seasonal event is on the music is the season's track; the usual ones otherwise, and
// also when the season names no track or one that is missing.
TEST_F(Sounds, TheSeasonBringsItsOwnMusic) {
    SoundManager* sound = Manager();
    DataSystem* data = GameObject::Create("Data System")->AddComponent<DataSystem>();
    data->LoadData();
    bool open = true;
    data->EventOpen = [&open] { return open; };
    // Starts the music afresh and names the clip that was picked; the empty name covers the case
    // of no track object, so a failure reads as a mismatch and not a crash.
    auto track = [sound] {
        sound->PlaySoundBG();
        return sound->objectBG ? sound->objectBG->audioSource->clip->name() : std::string();
    };
    data->DataEventSeason.musicBG = "sounds/bg_3";
    // bg_3 is also one of the usual tracks, so a single match could be chance; five in a row make
    // that unlikely.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(track(), "sounds/bg_3");
    for (const char* season : {"", "sounds/no_such_track"}) {
        data->DataEventSeason.musicBG = season;
        EXPECT_EQ(track().rfind("sounds/bg_", 0), 0u) << season;
    }
    data->DataEventSeason.musicBG = "sounds/bg_3";
    open = false;
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) heard.insert(track());
    // Only two different names are asked for in 40 starts, since which tracks come up is left to
    // the manager. A season still in force would give bg_3 alone.
    EXPECT_GT(heard.size(), 1u) << "the usual tracks take turns again";
}

TEST_F(Sounds, VibrationLastsStrengthTimes200MillisecondsTruncated) {
    SoundManager* sound = Manager();
    // The fraction is cut off, not rounded: 0.333 x 200 = 66.6 gives 66, and 0.004 x 200 = 0.8
    // gives 0.
    const std::pair<float, int> cases[] = {{1, 200}, {0.5f, 100}, {0.333f, 66}, {0.004f, 0}};
    for (const auto& [strength, ms] : cases) {
        SCOPED_TRACE(strength);
        // Clears the previous case's record, so a duration left over from it cannot satisfy this
        // one.
        Platform::ResetVibration();
        sound->SettingVirbration(strength);
        sound->PlayVibration();
        EXPECT_EQ(Platform::lastVibrationMs(), ms);
    }
}

TEST_F(Sounds, TheMusicSliderMovesTheRunningTrackAtOnceButNotPlayingEffects) {
    SoundManager* sound = Manager();
    sound->PlaySoundBG();
    sound->PlaySoundWinGame();
    SoundObject* effect = nullptr;
    for (SoundObject* s : Playing())
        if (s != sound->objectBG.Get()) effect = s;
    ASSERT_NE(effect, nullptr);

    sound->SettingMusic(0.8f);
    EXPECT_FLOAT_EQ(sound->objectBG->audioSource->volume, 0.8f);
    sound->SettingFxSound(0.3f);
    EXPECT_FLOAT_EQ(effect->audioSource->volume, 1);  // effects playing keep theirs
    sound->PlaySoundButton();
    int atNew = 0;
    // Exact float comparison is meant: the new effect should carry the very value that was set.
    // The win effect at 1 and the music at 0.8 are not counted.
    for (SoundObject* s : Playing()) atNew += s->audioSource->volume == 0.3f;
    EXPECT_EQ(atNew, 1);
}

TEST_F(Sounds, RestartingTheMusicReplacesTheTrackObject) {
    SoundManager* sound = Manager();
    sound->PlaySoundBG();
    sound->PlaySoundBG();
    ASSERT_TRUE(sound->objectBG);
    // The first track must leave both the manager's list and the active objects, or two tracks
    // would sound over each other.
    EXPECT_EQ(sound->lstMusic.size(), 1u);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_TRUE(sound->objectBG->audioSource->isPlaying());
}

TEST_F(Sounds, MuteFlagsAreWrittenAndMuteMusicStopsAndRestartsTheTrack) {
    SoundManager* sound = Manager();
    sound->PlaySoundBG();
    sound->SetMuteMusic(true);
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Music", -1), 1);
    // Setting one flag writes all three: the untouched ones read 0 here, not the -1 that stands
    // for a missing key.
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Sound", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Vibration", -1), 0);
    EXPECT_FALSE(sound->objectBG->audioSource->isPlaying());

    sound->SetMuteMusic(false);
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Music", -1), 0);
    // objectBG is read again and not kept from before the mute, because starting the music may
    // replace the object.
    EXPECT_TRUE(sound->objectBG->audioSource->isPlaying());

    sound->SetMuteSound(true);
    sound->SetMuteVibration(true);
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Sound", -1), 1);
    EXPECT_EQ(Prefs::GetInt("Key_Save_Setting_Vibration", -1), 1);
}

// The silent device, noting which files were asked for as streams and which to decode whole.
class NotingDevice : public AudioDevice {
  public:
    // Notes the file's stem, such as "bg_1" for bg_1.wav, before passing the call on, so a file
    // the inner device refuses is still recorded as asked for.
    std::shared_ptr<SoundData> Load(const std::string& path) override {
        decoded.insert(fs::path(path).stem().string());
        return inner->Load(path);
    }
    std::shared_ptr<SoundData> Open(const std::string& path) override {
        streamed.insert(fs::path(path).stem().string());
        return inner->Open(path);
    }
    int Play(const SoundData& s, float volume, bool loop) override { return inner->Play(s, volume, loop); }
    void Stop(int voice) override { inner->Stop(voice); }
    bool IsPlaying(int voice) const override { return inner->IsPlaying(voice); }
    void SetVolume(int voice, float volume) override { inner->SetVolume(voice, volume); }
    void PlayMusic(const std::string& path, float volume) override { inner->PlayMusic(path, volume); }
    void StopMusic() override { inner->StopMusic(); }
    void SetMusicVolume(float volume) override { inner->SetMusicVolume(volume); }
    bool silent() const override { return true; }
    void Update(float dt) override { inner->Update(dt); }

    // Does the actual work; the wrapper changes no result and only takes notes on the two loading
    // calls.
    std::unique_ptr<AudioDevice> inner = CreateSilentAudioDevice();
    std::set<std::string> decoded, streamed;
};

// The start reads the clips' headers only: the tracks are streams (only the playing one is ever
// read), the effects are decoded whole, and a track the device refuses (a modded one at 1 Hz)
// leaves the others to choose from, with its one line.
TEST_F(Sounds, TheTracksStreamAndABrokenOneLeavesTheOthers) {
    {
        std::ifstream in(root / "sounds" / "bg_1.wav", std::ios::binary);
        std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The rate sits at bytes 24 to 27, after the 12-byte RIFF header, the 8-byte chunk header
        // and two 16-bit fields, lowest byte first. Everything else stays a valid copy of bg_1.
        wav[24] = 1, wav[25] = wav[26] = wav[27] = 0;  // the sample rate: 1 Hz
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the manager reads it.
        std::ofstream(root / "sounds" / "bg_2.wav", std::ios::binary) << wav;
    }
    NotingDevice noting;
    Audio::SetDevice(&noting);
    Resources::SetAudioDevice(&noting);
    // Capture has to begin before the manager exists, as the refusal is reported while it loads
    // its clips.
    testing::internal::CaptureStderr();
    SoundManager* sound = Manager();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(noting.streamed, (std::set<std::string>{"bg_1", "bg_2", "bg_3"}));
    EXPECT_EQ(noting.decoded, (std::set<std::string>(std::begin(kEffects), std::end(kEffects))));
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("bg_2.wav\": its rate of 1 Hz"), std::string::npos) << err;
    // The refused track is left out of the list altogether, so no start can pick it; the repeated
    // starts below confirm that.
    ASSERT_EQ(sound->SoundBG.size(), 2u);
    for (int i = 0; i < 6; ++i) {
        sound->PlaySoundBG();
        ASSERT_TRUE(sound->objectBG);
        EXPECT_TRUE(sound->objectBG->audioSource->isPlaying());
        EXPECT_NE(sound->objectBG->audioSource->clip->name(), "sounds/bg_2");
    }
    sound->PlaySoundWinGame();
    EXPECT_EQ(Playing().size(), 2u);  // the track and the effect
    // Order matters: the manager is destroyed and a frame run while `noting` still exists, then
    // the fixture's device is put back, so neither Audio nor Resources keeps a pointer to a local
    // that is about to go.
    Destroy(sound->gameObject());
    testutil::Frame();
    Audio::SetDevice(device.get());
    Resources::SetAudioDevice(device.get());
}

TEST_F(Sounds, MissingSoundFilesAreSilent) {
    fs::remove(root / "sounds" / "paper.wav");
    for (const char* name : {"bg_1", "bg_2", "bg_3"})
        fs::remove(root / "sounds" / (std::string(name) + ".wav"));
    SoundManager* sound = Manager();
    EXPECT_EQ(sound->PaperSound, nullptr);
    EXPECT_TRUE(sound->SoundBG.empty());
    sound->PlaySoundPaperItem();
    sound->PlaySoundBG();
    EXPECT_EQ(AllSoundObjects(), 0);
    EXPECT_FALSE(sound->objectBG);
    sound->PlaySoundButton();  // the others still play
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(Sounds, AnEffectOutlivingItsPoolWithASceneChangeIsDestroyedWhenDone) {
    SoundManager* sound = Manager();
    // Keeps the manager through the scene change, which leaves the pool behind; the effect then
    // has nowhere to return to.
    DontDestroyOnLoad(sound->gameObject());
    sound->PlaySoundEffectReceive();
    ASSERT_EQ(Playing().size(), 1u);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> effect(Playing()[0]->gameObject());

    SceneManager::Register("Next", [](Scene&) {});
    SceneManager::LoadSceneAsync("Next");
    testutil::Frame();
    ASSERT_TRUE(effect);  // it plays on under the persistent manager
    Run(0.6f);
    EXPECT_FALSE(effect);
    // The next effect comes from a fresh pool.
    sound->PlaySoundEffectReceive();
    EXPECT_EQ(Playing().size(), 1u);
}

// --- The click sound of controls -------------------------------------------------------------

TEST_F(Sounds, AButtonClickAndAToggleTurningOnPlayTheButtonSound) {
    SoundManager* sound = Manager();
    GameObject* buttonObj = GameObject::Create("Button Close");
    Button* button = buttonObj->AddComponent<Button>();
    buttonObj->AddComponent<SoundButton>();
    GameObject* toggleObj = GameObject::Create("Toggle Music");
    Toggle* toggle = toggleObj->AddComponent<Toggle>();
    toggleObj->AddComponent<SoundButton>();
    // Gives the new components a frame to start and attach to their controls before the first
    // click.
    testutil::Frame();

    // No audio time passes in this test, so earlier sounds stay active and the count only grows:
    // 1, 2, 2, 2, 3.
    auto buttonSounds = [] {
        int n = 0;
        for (SoundObject* s : Playing()) n += s->audioSource->clip->name() == "sounds/button";
        return n;
    };
    button->Click();
    EXPECT_EQ(buttonSounds(), 1);
    toggle->SetIsOn(true);
    EXPECT_EQ(buttonSounds(), 2);
    toggle->SetIsOn(false);
    EXPECT_EQ(buttonSounds(), 2);

    // Disabled, the control is quiet; enabled again, it clicks again.
    buttonObj->SetActive(false);
    button->Click();
    EXPECT_EQ(buttonSounds(), 2);
    buttonObj->SetActive(true);
    button->Click();
    EXPECT_EQ(buttonSounds(), 3);
    // Disabling and enabling must not leave a second listener behind, or each click would sound
    // twice.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
    (void)sound;
}

}  // namespace
