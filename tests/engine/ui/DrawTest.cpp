/*
 * Renders a small UI scene in software and checks the pixels that come back. Elements are placed
 * in canvas units from the centre with y up, while probes use pixels from the top left with y
 * down. The 1080x1920 canvas is drawn at half size on 540x960, so a centre at (ux, uy) lands on
 * pixel (270 + ux/2, 480 - uy/2). The backend has to exist before anything is drawn and outlive
 * the world, whose textures belong to its device.
 */
#include "UiTestSupport.h"

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Draws through the headless backend (software rendering into an offscreen surface).
class UiDraw : public UiWorld {
  protected:
    void SetUp() override {
        backend = CreateBackend(BackendConfig{true, 540, 960, "ui test"});
        // A failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs.
        ASSERT_NE(backend, nullptr);
        UiWorld::SetUp();
        Camera::SetScreenSize(backend->width(), backend->height());
    }
    void TearDown() override {
        UiWorld::TearDown();  // textures go before the device
        TextRasterizer::Set(nullptr);
        backend.reset();
    }
    // The frame comes first because the canvas lays out during it; changes made by the test would
    // otherwise be missing from the picture. Clearing to black lets black mean "nothing drawn".
    Image Render() {
        Frame();
        Canvas::uiCamera()->backgroundColor = Color::Black();
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
        Image out;
        EXPECT_TRUE(backend->device().ReadPixels(out));
        return out;
    }
    // Allows about 5 of 255 steps per channel, enough for rounding a half-transparent colour.
    // Alpha isn't compared.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    UIImage* Paint(GameObject* go, Color c) {
        auto* img = go->AddComponent<UIImage>();
        img->color = c;
        return img;
    }
    std::unique_ptr<Backend> backend;
};

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlack = Color::Black();

TEST_F(UiDraw, ImagesLandWhereTheirRectIsAndMasksClipThem) {
    // Red: 100x50 px centred at (170, 280). Half-filled blue bar: 100x50 px at (370, 280), left half.
    Paint(Element("Red", root(), {-200, 400}, {200, 100}), kRed);
    UIImage* bar = Paint(Element("Bar", root(), {200, 400}, {200, 100}), {0, 0, 1});
    bar->type = ImageType::Filled;
    bar->fillAmount = 0.5f;
    // Green 300x300 px under a 100x100 px mask centred at (370, 680); a nested mask cuts its
    // right half away in the lower half of the panel.
    GameObject* panel = Element("Panel", root(), {200, -400}, {200, 200});
    panel->AddComponent<Mask>();
    Paint(Element("Big", &panel->transform(), {0, 0}, {600, 600}), kGreen);
    // Centred on the panel's lower left corner, pixel (320, 730), this mask spans x 270 to 370 and
    // y 680 to 780. Its overlap with the panel is x 320 to 370 and y 680 to 730, the only place
    // where Deep's red may show. Pixel (300, 740) is inside this mask but outside the panel, so it
    // stays black.
    GameObject* inner = Element("Inner", &panel->transform(), {-100, -100}, {200, 200});
    inner->AddComponent<Mask>();
    Paint(Element("Deep", &inner->transform(), {0, 0}, {1000, 1000}), kRed);

    Image px = Render();
    struct Probe {
        int x, y;
        Color want;
    };
    const Probe probes[] = {
        {170, 280, kRed},   {125, 260, kRed},      {115, 280, kBlack}, {225, 280, kBlack},
        {170, 250, kBlack}, {330, 280, {0, 0, 1}}, {410, 280, kBlack},  // filled half and the empty half
        {390, 650, kGreen}, {310, 680, kBlack},    {430, 680, kBlack}, {370, 620, kBlack},
        {340, 710, kRed},   {390, 710, kGreen},    {300, 740, kBlack},  // nested: the intersection only
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "pixel " << p.x << "," << p.y);
        EXPECT_TRUE(Near(px.GetPixel(p.x, p.y), p.want));
    }
}

TEST_F(UiDraw, FadedGroupsAndTextDraw) {
    GameObject* popup = Element("Popup", root(), {0, 0}, {400, 400});
    Paint(popup, kRed);
    auto* group = popup->AddComponent<CanvasGroup>();
    group->alpha = 0;
    Image px = Render();
    EXPECT_TRUE(Near(px.GetPixel(270, 480), kBlack));
    EXPECT_FALSE(UiIsVisible(popup));

    group->alpha = 0.5f;
    px = Render();
    EXPECT_TRUE(Near(px.GetPixel(270, 480), {0.5f, 0, 0}));
    EXPECT_TRUE(UiIsVisible(popup));

    group->alpha = 1;
    // The label is a sibling of the popup, not its child, and lies clear of it at y 730 to 830, so
    // each coloured pixel can be assigned to one of the two.
    GameObject* label = Element("Label", popup->transform().parent(), {0, -600}, {800, 200});
    auto* text = label->AddComponent<Text>();
    text->font = std::string(PEELWORKS_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf");
    text->fontSize = 80;
    text->text = "<color=#00FF00>88</color>";
    px = Render();
    Rect r = *UiScreenRect(label);
    int green = 0, other = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            Color c = px.GetPixel(x, y);
            // Tests the pixel's centre, hence the half.
            bool inLabel = r.Contains({x + 0.5f, y + 0.5f});
            bool inPopup = x >= 170 && x < 370 && y >= 380 && y < 580;
            // Strong green counts for the label only inside its rect; outside it counts as a
            // stray. Dim glyph edges inside the rect count as neither.
            if (c.g > 0.5f && c.r < 0.2f)
                (inLabel ? green : other)++;
            else if (!inLabel && !inPopup && !Near(c, kBlack))
                ++other;
        }
    EXPECT_GT(green, 100);  // glyphs drawn in the tag's colour, inside the label's rect
    EXPECT_EQ(other, 0);
    EXPECT_EQ(text->PlainText(), "88");
}

}  // namespace
}  // namespace uitest
