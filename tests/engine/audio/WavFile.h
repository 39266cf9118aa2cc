#pragma once
// Writes small WAV files for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testwav {

inline void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& s, uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

struct WavFormat {
    WavFormat(int rate = 8000, int ch = 1, int bitsPerSample = 16, int frameCount = 800,
              std::string extra = "", bool unsetSize = false)
        : sampleRate(rate),
          channels(ch),
          bits(bitsPerSample),
          frames(frameCount),
          extraChunk(std::move(extra)),
          unsetDataSize(unsetSize) {}
    int sampleRate, channels, bits, frames;
    std::string extraChunk;  // a chunk between "fmt " and "data" when not empty (odd sizes get padded)
    bool unsetDataSize;      // write 0xFFFFFFFF as the data size, as streaming writers do
};

inline std::string Bytes(const WavFormat& w) {
    int block = w.channels * w.bits / 8;
    uint32_t dataBytes = static_cast<uint32_t>(w.frames * block);
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<uint16_t>(w.channels));
    Put32(body, static_cast<uint32_t>(w.sampleRate));
    Put32(body, static_cast<uint32_t>(w.sampleRate * block));
    Put16(body, static_cast<uint16_t>(block));
    Put16(body, static_cast<uint16_t>(w.bits));
    if (!w.extraChunk.empty()) {
        body += "LIST";
        Put32(body, static_cast<uint32_t>(w.extraChunk.size()));
        body += w.extraChunk;
        if (w.extraChunk.size() % 2) body.push_back('\0');
    }
    body += "data";
    Put32(body, w.unsetDataSize ? 0xFFFFFFFFu : dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i)
        body.push_back(static_cast<char>((i * 37) & 0xFF));  // any samples
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

// A folder of its own for one test program run, removed by the caller's fixture.
inline std::filesystem::path TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("peelworks_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string Write(const std::string& name, const std::string& bytes) {
    auto path = TempDir() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

inline std::string Write(const std::string& name, const WavFormat& format) {
    return Write(name, Bytes(format));
}

}  // namespace testwav
