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
    int blockAlign = 0;       // bytes per sample frame
    long long dataBytes = 0;  // sample bytes actually present in the file
    float length() const {
        return blockAlign > 0 && sampleRate > 0
                   ? static_cast<float>(static_cast<double>(dataBytes / blockAlign) / sampleRate)
                   : 0.0f;
    }
};

// Fills `info` from the file at `path`. On failure returns false with a short reason in `error`.
bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& error);

}  // namespace engine
