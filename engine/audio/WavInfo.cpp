/*
 * Reads the header of a WAV file and judges whether the sound it describes may be used.
 * ReadWavInfo walks the RIFF chunks until it meets the sample data and hands the figures back in a
 * WavInfo; SoundBoundsProblem then compares that struct with the limits in the header and words
 * the first one broken. Nothing is kept between calls, and no sample is read.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {

namespace {

// Put together byte by byte, low byte first, so the host's own byte order doesn't matter: 44 AC 00
// 00 (hex) gives 44100.
uint32_t U32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

bool ReadWavInfo(const std::string& path, WavInfo& info, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open file";
        return false;
    }
    in.seekg(0, std::ios::end);
    const long long fileSize = static_cast<long long>(in.tellg());
    in.seekg(0);

    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }

    WavInfo out;
    bool haveFormat = false;
    long long pos = 12;
    // Each pass moves at least 8 bytes on, so the walk ends even on zero-sized chunks; a tail too
    // short for a chunk header is ignored.
    while (pos + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(pos);
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        const long long size = U32(head + 4);
        const long long body = pos + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "truncated format chunk";
                return false;
            }
            out.format = U16(fmt);
            out.channels = U16(fmt + 2);
            // Capped so that the unsigned value fits an int; a capped rate is still far over
            // kMaxSampleRate, so SoundBoundsProblem refuses it.
            out.sampleRate = static_cast<int>(std::min<uint32_t>(U32(fmt + 4), 1u << 30));
            out.blockAlign = U16(fmt + 12);
            out.bitsPerSample = U16(fmt + 14);
            if (out.channels == 0 || out.sampleRate == 0 || out.blockAlign == 0 || out.bitsPerSample == 0) {
                error = "bad format chunk";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat) {
                error = "sample data before the format chunk";
                return false;
            }
            // Writers that stream may leave the size at all ones: no more than the file holds.
            out.dataBytes = std::min(size, fileSize - body);
            out.declaredDataBytes = size;
            // The caller's struct is written only here, so a failed read leaves it as it was.
            info = out;
            return true;
        }
        // A 5-byte chunk whose body starts at 20 is followed by a pad byte, so the next header is
        // at 26.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return false;
}

std::string SoundBoundsProblem(const WavInfo& info, double outBytesPerSecond, bool streamed) {
    char text[160];
    if (info.sampleRate < kMinSampleRate || info.sampleRate > kMaxSampleRate) {
        std::snprintf(text, sizeof text, "its rate of %d Hz is outside %d..%d", info.sampleRate,
                      kMinSampleRate, kMaxSampleRate);
        return text;
    }
    if (info.channels > kMaxSoundChannels) {
        std::snprintf(text, sizeof text, "it has %d channels, more than %d", info.channels,
                      kMaxSoundChannels);
        return text;
    }
    const double seconds = info.length();
    if (streamed) {
        if (seconds > kMaxStreamSeconds) {
            std::snprintf(text, sizeof text, "it lasts %.0f s, more than %.0f", seconds, kMaxStreamSeconds);
            return text;
        }
        return {};
    }
    // The decoder allocates what the header declares before it reads.
    if (info.declaredDataBytes > info.dataBytes) {
        std::snprintf(text, sizeof text, "it declares %lld bytes of samples and holds %lld",
                      info.declaredDataBytes, info.dataBytes);
        return text;
    }
    // At 176400 bytes a second, 180 s comes to 31752000 bytes and passes; 200 s comes to 35280000,
    // over the 33554432 allowed. The message rounds up, so it says 34 MB and never "32 MB, more
    // than 32".
    if (seconds * outBytesPerSecond > kMaxDecodedSoundBytes) {
        std::snprintf(text, sizeof text, "its %.0f s would decode to %.0f MB, more than %.0f", seconds,
                      std::ceil(seconds * outBytesPerSecond / (1 << 20)), kMaxDecodedSoundBytes / (1 << 20));
        return text;
    }
    return {};
}

}  // namespace engine
