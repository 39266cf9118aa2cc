// The play HUD's own art (bar, slots, buttons, icons, the miss cross, the popup panel): every
// shipped SVG under ui/play rasterises into a picture with something drawn in it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

TEST(PlayArtTest, EverySvgRasterisesToAPictureWithInk) {
    fs::path dir = fs::path(PEELWORKS_SOURCE_DIR) / "assets" / "ui" / "play";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".svg") continue;
        std::string path = "ui/play/" + entry.path().stem().string();
        auto sprite = engine::Resources::LoadSprite(path, 64, 100, true);
        ASSERT_NE(sprite, nullptr) << path;
        ASSERT_NE(sprite->pixels, nullptr) << path;
        const engine::Image& img = *sprite->pixels;
        int inked = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) inked += img.At(x, y)[3] > 0 ? 1 : 0;
        EXPECT_GT(inked, img.width * img.height / 10) << path;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
