/*
 * Reads a WAV file's format and the size of its sample data without loading the samples. It walks
 * the chunks from the start, keeps the format chunk and succeeds at the first data chunk after it.
 * `info` is written only on success, and each failure sets `error`.
 */
#include "engine/audio/WavInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Built byte by byte, so the result does not depend on the machine's byte order: 44 AC 00 00 in
// hex gives 44100.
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
    // Stops when fewer than the 8 bytes of a chunk's id and size remain.
    while (pos + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(pos);
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        // Kept in 64 bits so that adding a size near 4 GB to the position cannot overflow.
        const long long size = U32(head + 4);
        const long long body = pos + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // Only the first 16 bytes are needed; a longer format chunk is skipped by its declared
            // size below.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) {
                error = "truncated format chunk";
                return false;
            }
            out.format = U16(fmt);
            out.channels = U16(fmt + 2);
            // Capped so that a huge stored rate cannot turn negative as an int.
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
            info = out;
            return true;
        }
        // A chunk of size 5 with its body at 20 puts the next header at 26. The position grows by
        // at least 8 each time, so the loop ends even on empty chunks.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return false;
}

}  // namespace engine
