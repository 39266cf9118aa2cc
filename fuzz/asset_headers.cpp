// The headers of bitmaps and sounds, as the resource loader reads them before it decodes
// anything: a damaged or modded picture or sound must be refused by its header (a JPEG claiming
// 16000x12000 pixels, a WAV at 1 Hz) or decode within its bounds, never crash. Each input is
// written to a file and read both ways; a picture its header lets through is decoded.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/WavInfo.h"
#include "engine/backend/Codecs.h"

namespace {

std::string g_file;

// Small enough to decode thousands a run.
constexpr long long kMaxDecodedPixels = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    g_file = "/tmp/peelworks_fuzz_asset_" + std::to_string(::getpid());
    std::atexit([] { std::remove(g_file.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (FILE* f = std::fopen(g_file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    engine::WavInfo wav;
    std::string error;
    if (engine::ReadWavInfo(g_file, wav, error)) {
        if (wav.dataBytes < 0 || wav.dataBytes > static_cast<long long>(size))
            fuzz::Fail("sample bytes beyond the file", std::to_string(wav.dataBytes));
        const std::string problem = engine::SoundBoundsProblem(wav, 44100.0 * 4, false);
        if (problem.empty() && wav.length() * 44100.0 * 4 > engine::kMaxDecodedSoundBytes)
            fuzz::Fail("an effect past the decoded bound let through", std::to_string(wav.length()));
    }
    engine::ImageHeader header;
    if (engine::ReadImageHeader(g_file, header, &error)) {
        if (header.width < 0 || header.height < 0)
            fuzz::Fail("a negative size", std::to_string(header.width));
        if (static_cast<long long>(header.width) * header.height <= kMaxDecodedPixels) {
            const engine::Image image = engine::LoadImageFile(g_file, &error);
            if (!image.empty() && (image.width != header.width || image.height != header.height))
                fuzz::Fail("a picture decoded to another size than its header says",
                           std::to_string(image.width) + "x" + std::to_string(image.height) + " against " +
                               std::to_string(header.width) + "x" + std::to_string(header.height));
        }
    }
    engine::CleanUpThreadState();
    return 0;
}
