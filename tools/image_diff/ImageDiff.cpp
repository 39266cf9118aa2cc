// image_diff A.png B.png [WHERE.png]: how far two pictures of the same size are apart, for comparing the
// screenshots of two builds at the same zoom and position. Prints one line:
//   max 6 differing 1234 of 2073600 channels (0.060 %)
// the largest difference of one channel (0..255) and how many of the RGBA channels differ at all.
// With WHERE.png it also writes a picture of where they differ: A in grey, differing pixels in red,
// the brighter the larger the difference. Exit 0 when it could compare (whatever the difference), 2 when a
// file does not load or the sizes differ.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <algorithm>

#include "engine/backend/Codecs.h"
#include "engine/platform/Platform.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: image_diff A.png B.png [WHERE.png]\n");
        return 2;
    }
    engine::Image pictures[2];
    for (int i = 0; i < 2; ++i) {
        std::string error;
        pictures[i] = engine::LoadImageFile(argv[i + 1], &error);
        if (pictures[i].empty()) {
            std::fprintf(stderr, "image_diff: cannot read %s: %s\n", argv[i + 1], error.c_str());
            return 2;
        }
    }
    const engine::Image &a = pictures[0], &b = pictures[1];
    if (a.width != b.width || a.height != b.height) {
        std::fprintf(stderr, "image_diff: %s is %dx%d, %s is %dx%d\n", argv[1], a.width, a.height, argv[2],
                     b.width, b.height);
        return 2;
    }
    int worst = 0;
    size_t differing = 0;
    const size_t channels = a.pixels.size();
    for (size_t i = 0; i < channels; ++i) {
        const int d = std::abs(a.pixels[i] - b.pixels[i]);
        worst = d > worst ? d : worst;
        differing += d != 0;
    }
    if (argc == 4) {
        engine::Image where(a.width, a.height);
        for (size_t i = 0; i < channels; i += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(a.pixels[i + c] - b.pixels[i + c]));
            const int grey = (a.pixels[i] + a.pixels[i + 1] + a.pixels[i + 2]) / 12;
            where.pixels[i] = static_cast<uint8_t>(d ? std::min(255, 128 + d * 8) : grey);
            where.pixels[i + 1] = where.pixels[i + 2] = static_cast<uint8_t>(d ? 0 : grey);
            where.pixels[i + 3] = 255;
        }
        if (!engine::Platform::WritePNG(argv[3], where)) {
            std::fprintf(stderr, "image_diff: cannot write %s\n", argv[3]);
            return 2;
        }
    }
    std::printf("max %d differing %zu of %zu channels (%.3f %%)\n", worst, differing, channels,
                channels ? 100.0 * differing / channels : 0.0);
    return 0;
}
