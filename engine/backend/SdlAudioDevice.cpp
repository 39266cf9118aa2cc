#include "engine/backend/SdlAudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 16;
constexpr int kMaxChannels = 128;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. NaN is caught first because clamp would let it
// through to lround, which has no defined result for it.
int ToMixVolume(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// An effect: decoded whole, when it first plays (so that loading the game's clips costs only
// their headers), and kept while the game holds the clip.
class SdlSound : public SoundData {
  public:
    SdlSound(std::string path, float length, Mix_Chunk* chunk = nullptr)
        : path_(std::move(path)), length_(length), chunk_(chunk) {}
    ~SdlSound() override {
        if (chunk_) Mix_FreeChunk(chunk_);  // also halts any channel still playing it
    }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    float length() const override { return length_; }
    // The samples, decoded now if they have not been; null (with one line, once) on failure.
    Mix_Chunk* chunk() const {
        if (!chunk_ && !failed_) {
            chunk_ = Mix_LoadWAV(path_.c_str());
            if (!chunk_) {
                failed_ = true;
                Log::Warning("audio", "cannot decode \"{}\": {}", path_, Mix_GetError());
            }
        }
        return chunk_;
    }
    bool decoded() const { return chunk_ != nullptr; }

  private:
    std::string path_;
    float length_;
    mutable Mix_Chunk* chunk_;
    mutable bool failed_ = false;
};

// Music: only its file's name and length until it plays.
class SdlStream : public SoundData {
  public:
    SdlStream(std::string path, float length) : path_(std::move(path)), length_(length) {}
    float length() const override { return length_; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    float length_;
};

class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the mixer; false when there is no usable audio output.
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("audio", "no audio output ({}); continuing without sound", SDL_GetError());
            return false;
        }
        // Set as soon as each stage succeeds, so that after a failed Open the destructor undoes
        // just the stages that were reached.
        subsystem_ = true;
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning("audio", "cannot open the audio device ({}); continuing without sound",
                         Mix_GetError());
            return false;
        }
        open_ = true;
        Mix_Init(MIX_INIT_OGG);  // music tracks may be OGG; WAV needs nothing
        channelVoice_.assign(Mix_AllocateChannels(kChannels), 0);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // Loaded chunks are converted to the output format, so this rate turns their byte count
        // into seconds. With 16-bit stereo at 44100 Hz it is 176400, and a chunk of 88200 bytes
        // lasts 0.5 s.
        bytesPerSecond_ = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        return true;
    }

    ~SdlAudioDevice() override {
        if (open_) {
            Mix_HaltChannel(-1);
            StopMusic();
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<SoundData> Load(const std::string& path) override {
        WavInfo info;
        std::string error;
        if (ReadWavInfo(path, info, error)) {
            // A WAV says what it holds: bounded and timed from its header, decoded when it plays.
            if (std::string problem = SoundBoundsProblem(info, bytesPerSecond_, false); !problem.empty()) {
                Log::Warning("audio", "cannot load \"{}\": {}", path, problem);
                return nullptr;
            }
            return std::make_shared<SdlSound>(path, info.length());
        }
        // Other kinds (OGG): their length from the stream's own header, then decoded at once.
        const double seconds = Duration(path, error);
        if (seconds < 0) {
            Log::Warning("audio", "cannot load \"{}\": {}", path, error);
            return nullptr;
        }
        if (seconds * bytesPerSecond_ > kMaxDecodedSoundBytes) {
            Log::Warning("audio", "cannot load \"{}\": its {:.0f} s would decode to more than {:.0f} MB",
                         path, seconds, kMaxDecodedSoundBytes / (1 << 20));
            return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            Log::Warning("audio", "cannot load \"{}\": {}", path, Mix_GetError());
            return nullptr;
        }
        float length = bytesPerSecond_ > 0 ? static_cast<float>(chunk->alen / bytesPerSecond_) : 0.0f;
        return std::make_shared<SdlSound>(path, length, chunk);
    }

    std::shared_ptr<SoundData> Open(const std::string& path) override {
        WavInfo info;
        std::string error;
        double seconds = 0;
        if (ReadWavInfo(path, info, error)) {
            if (std::string problem = SoundBoundsProblem(info, bytesPerSecond_, true); !problem.empty()) {
                Log::Warning("audio", "cannot open \"{}\": {}", path, problem);
                return nullptr;
            }
            seconds = info.length();
        } else {
            seconds = Duration(path, error);
            if (seconds < 0 || seconds > kMaxStreamSeconds) {
                Log::Warning("audio", "cannot open \"{}\": {}", path,
                             seconds < 0 ? error : "it lasts longer than an hour");
                return nullptr;
            }
        }
        return std::make_shared<SdlStream>(path, static_cast<float>(seconds));
    }

    int Play(const SoundData& sound, float volume, bool loop) override {
        if (auto* stream = dynamic_cast<const SdlStream*>(&sound)) return PlayStream(*stream, volume, loop);
        auto* ours = dynamic_cast<const SdlSound*>(&sound);
        if (!ours || !ours->chunk()) return 0;
        int channel = FreeChannel();
        if (channel < 0) return 0;
        Mix_Volume(channel, ToMixVolume(volume));
        if (Mix_PlayChannel(channel, ours->chunk(), loop ? -1 : 0) < 0) return 0;
        int id = ++lastVoice_;
        channelVoice_[channel] = id;
        voiceChannel_[id] = channel;
        return id;
    }

    void Stop(int voice) override {
        if (voice != 0 && voice == streamVoice_) {
            StopMusic();
            return;
        }
        int channel = ChannelOf(voice);
        if (channel >= 0) Mix_HaltChannel(channel);
        voiceChannel_.erase(voice);
    }

    bool IsPlaying(int voice) const override {
        if (voice != 0 && voice == streamVoice_) return music_ && Mix_PlayingMusic();
        int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

    void SetVolume(int voice, float volume) override {
        if (voice != 0 && voice == streamVoice_) {
            Mix_VolumeMusic(ToMixVolume(volume));
            return;
        }
        int channel = ChannelOf(voice);
        if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
    }

    void PlayMusic(const std::string& path, float volume) override {
        StopMusic();
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            Log::Warning("audio", "cannot load music \"{}\": {}", path, Mix_GetError());
            return;
        }
        Mix_VolumeMusic(ToMixVolume(volume));
        if (Mix_PlayMusic(music_, -1) != 0) {
            Log::Warning("audio", "cannot play music \"{}\": {}", path, Mix_GetError());
            StopMusic();
        }
    }

    void StopMusic() override {
        streamVoice_ = 0;
        if (!music_) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    void SetMusicVolume(float volume) override { Mix_VolumeMusic(ToMixVolume(volume)); }
    bool musicPlaying() const override { return music_ && Mix_PlayingMusic(); }
    bool silent() const override { return false; }

    void Update(float /*dt*/) override {
        // Forget voices that ended by themselves; the mixer plays in real time on its own thread.
        std::erase_if(voiceChannel_, [this](const auto& entry) { return !IsPlaying(entry.first); });
        // A stream that has played out gives back its decoder and buffers.
        if (streamVoice_ != 0 && !IsPlaying(streamVoice_)) StopMusic();
    }

  private:
    // A stream plays as the mixer's music: one at a time, decoded as it goes.
    int PlayStream(const SdlStream& stream, float volume, bool loop) {
        StopMusic();
        music_ = Mix_LoadMUS(stream.path().c_str());
        if (!music_) {
            Log::Warning("audio", "cannot play \"{}\": {}", stream.path(), Mix_GetError());
            return 0;
        }
        Mix_VolumeMusic(ToMixVolume(volume));
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
            Log::Warning("audio", "cannot play \"{}\": {}", stream.path(), Mix_GetError());
            StopMusic();
            return 0;
        }
        streamVoice_ = ++lastVoice_;
        return streamVoice_;
    }

    // Seconds of a sound file by its decoder's own header, without decoding it; -1 when unknown.
    static double Duration(const std::string& path, std::string& error) {
        Mix_Music* probe = Mix_LoadMUS(path.c_str());
        if (!probe) {
            error = Mix_GetError();
            return -1;
        }
        const double seconds = Mix_MusicDuration(probe);
        Mix_FreeMusic(probe);
        if (!(seconds >= 0)) error = "its length is unknown";
        return seconds >= 0 ? seconds : -1;
    }

    // Gives -1 for an unknown or finished voice whose channel has been taken over. If voice 3
    // ended on channel 0 and voice 9 now plays there, channelVoice_[0] is 9 and voice 3 gets -1.
    int ChannelOf(int voice) const {
        auto it = voiceChannel_.find(voice);
        if (it == voiceChannel_.end()) return -1;
        int channel = it->second;
        // A channel reused by a later voice no longer belongs to this one.
        return channelVoice_[channel] == voice ? channel : -1;
    }

    // When all channels are busy, adds 16 at a time up to 128 and asks again; at the limit the
    // result is -1 and Play drops the sound.
    int FreeChannel() {
        int channel = Mix_GroupAvailable(-1);
        int count = static_cast<int>(channelVoice_.size());
        if (channel < 0 && count < kMaxChannels) {
            channelVoice_.resize(Mix_AllocateChannels(std::min(count + kChannels, kMaxChannels)), 0);
            channel = Mix_GroupAvailable(-1);
        }
        return channel < static_cast<int>(channelVoice_.size()) ? channel : -1;
    }

    bool subsystem_ = false;
    bool open_ = false;
    double bytesPerSecond_ = 0;
    std::vector<int> channelVoice_;              // voice id on each mixer channel (0: none)
    std::unordered_map<int, int> voiceChannel_;  // voice id -> channel
    int lastVoice_ = 0;
    Mix_Music* music_ = nullptr;
    int streamVoice_ = 0;  // the voice playing as music_, 0 when music_ came from PlayMusic
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->Open()) return device;
    // Closes what Open had started before the silent device takes over.
    device.reset();
    return CreateSilentAudioDevice();
}

}  // namespace engine
