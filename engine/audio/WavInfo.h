#pragma once
// What a WAV file's header says about its sound: format and length. Reads the RIFF chunks up to
// the sample data and no further, so it is cheap enough to run on every load of the silent device.

#include <string>

namespace engine {

struct WavInfo {
    int format = 0;  // 1 = integer PCM, 3 = float, 0xFFFE = extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;               // bytes per sample frame
    long long dataBytes = 0;          // sample bytes actually present in the file
    long long declaredDataBytes = 0;  // what the data chunk's header says
    float length() const {
        return blockAlign > 0 && sampleRate > 0
                   ? static_cast<float>(static_cast<double>(dataBytes / blockAlign) / sampleRate)
                   : 0.0f;
    }
};

// Fills `info` from the file at `path`. On failure returns false with a short reason in `error`.
bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& error);

// Bounds on sound files, so that a damaged or modded one costs the game neither its memory nor
// its start. Effects are decoded whole, converted to the device's rate and channels; music is
// read as it plays. Resources refuses a file larger than kMaxSoundFileBytes before it is opened.
constexpr long long kMaxSoundFileBytes = 32ll << 20;
constexpr double kMaxDecodedSoundBytes = 32.0 * (1 << 20);  // about three minutes of CD stereo
constexpr double kMaxStreamSeconds = 60 * 60;
constexpr int kMinSampleRate = 4000, kMaxSampleRate = 192000, kMaxSoundChannels = 8;

// Empty when a sound with this header may be decoded whole into `outBytesPerSecond` of samples
// (or, `streamed`, be played as it is read), else why not.
std::string SoundBoundsProblem(const WavInfo& info, double outBytesPerSecond, bool streamed);

}  // namespace engine
