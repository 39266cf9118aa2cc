// A label that may wrap, drawn with the real font through the headless backend: it breaks its
// lines when its box is tall enough, keeps one shrunk line when it is not, and always ends inside
// its box.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "engine/backend/Backend.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class TextWrap : public UiWorld {
  protected:
    void SetUp() override {
        backend = CreateBackend(BackendConfig{true, 540, 960, "text wrap test"});
        ASSERT_NE(backend, nullptr);
        UiWorld::SetUp();
        Camera::SetScreenSize(backend->width(), backend->height());
    }
    void TearDown() override {
        UiWorld::TearDown();
        TextRasterizer::Set(nullptr);
        backend.reset();
    }
    void Render() {
        Frame();
        backend->device().SetRenderTarget(nullptr);
        RenderSystem::Render(backend->device());
    }
    Text* Label(Vec2 size, const std::string& s, bool wrap, bool shrink) {
        auto* text = Element("Label", root(), {0, 0}, size)->AddComponent<Text>();
        text->font = std::string(PEELWORKS_SOURCE_DIR "/assets/fonts/DejaVuSans.ttf");
        text->fontSize = 50;
        text->text = s;
        text->wrap = wrap;
        text->shrinkToFit = shrink;
        return text;
    }
    std::unique_ptr<Backend> backend;
};

const char* kLong = "The picture could not be saved to your gallery";

TEST_F(TextWrap, ATallBoxBreaksTheLinesAndKeepsTheFontSize) {
    Text* text = Label({700, 400}, kLong, true, true);
    const Vec2 oneLine = text->PreferredSize();
    ASSERT_GT(oneLine.x, 700);
    Render();
    const Vec2 drawn = text->DrawnSize();
    EXPECT_LE(drawn.x, 700.5f);
    EXPECT_LE(drawn.y, 400.5f);
    EXPECT_GE(drawn.y, 1.8f * oneLine.y) << "two lines or more";
    // Measured apart from the draw, the wrapped size is what the label drew.
    EXPECT_NEAR(text->PreferredSize(700).y, drawn.y, 0.05f * drawn.y);
    EXPECT_LE(text->PreferredSize(700).x, 700);
}

TEST_F(TextWrap, AOneLineBoxShrinksOneLineInsteadOfStackingTinyOnes) {
    Text* text = Label({700, 70}, kLong, true, true);
    const Vec2 oneLine = text->PreferredSize();
    Render();
    const Vec2 drawn = text->DrawnSize();
    EXPECT_NEAR(drawn.x, 700, 1);  // shrunk to the width, on one line
    EXPECT_NEAR(drawn.y, oneLine.y * 700 / oneLine.x, 2);
}

TEST_F(TextWrap, WithoutWrapOrShrinkTheTextKeepsItsSize) {
    struct Case {
        bool wrap, shrink;
    };
    for (Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::to_string(c.wrap) + std::to_string(c.shrink));
        Text* text = Label({700, 70}, kLong, c.wrap, c.shrink);
        const Vec2 oneLine = text->PreferredSize();
        Render();
        if (c.shrink)
            EXPECT_LE(text->DrawnSize().x, 700.5f);
        else
            EXPECT_NEAR(text->DrawnSize().x, oneLine.x, 0.03f * oneLine.x) << "overflows as asked";
        Destroy(text->gameObject());
    }
}

// Shrinking also holds a text inside a box too short for it.
TEST_F(TextWrap, ShrinkToFitHoldsTheHeightToo) {
    Text* text = Label({700, 30}, "Short", false, true);
    Render();
    EXPECT_LE(text->DrawnSize().y, 30.5f);
    EXPECT_GT(text->DrawnSize().y, 25);
}

}  // namespace
}  // namespace uitest
