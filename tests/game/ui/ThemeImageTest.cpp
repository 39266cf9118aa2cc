// Themed pictures follow the seasonal event: the season's picture while it is open, the ordinary
// one otherwise, each time the picture becomes active; event markers show only during the event.

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/ThemeImage.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class ThemeImages : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        backend = CreateBackend(BackendConfig{true, 540, 960, "theme test"});
        ASSERT_NE(backend, nullptr);
        Resources::SetDevice(&backend->device());
        data = GameObject::Create("Data System")->AddComponent<DataSystem>();
        data->LoadData();
        data->LoadDesignerData();
        // The callback reads open each time it is called, so a test opens or closes the event
        // mid-run just by setting the flag.
        data->EventOpen = [this] { return open; };
        canvas = CreateUiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
    }
    // The base tear-down destroys the themed objects first, while the backend and its device still
    // exist. Resources then gives up its device pointer before the backend is freed; in the other
    // order it would hold a dangling pointer.
    void TearDown() override {
        GameTest::TearDown();
        Resources::SetDevice(nullptr);
        backend.reset();
    }
    // The object is switched off before ThemeImage is added, so its first activation comes with
    // field and onlyInEvent already set. field points to a member of DataEventUI, which lets one
    // helper serve different pictures.
    ThemeImage* Make(std::string DataEventUI::*field, bool onlyInEvent) {
        GameObject* go = CreateUiObject("Themed", &canvas->transform());
        go->SetActive(false);
        go->AddComponent<UIImage>();
        auto* theme = go->AddComponent<ThemeImage>();
        theme->field = field;
        theme->onlyInEvent = onlyInEvent;
        go->SetActive(true);
        return theme;
    }
    std::unique_ptr<Backend> backend;
    DataSystem* data = nullptr;
    GameObject* canvas = nullptr;
    bool open = false;
};

TEST_F(ThemeImages, FollowTheEventAtEachActivation) {
    ThemeImage* background = Make(&DataEventUI::BGLoading, false);
    ThemeImage* marker = Make(&DataEventUI::iconEventPasteButton, true);
    auto* image = background->gameObject()->GetComponent<UIImage>();
    EXPECT_EQ(background->shownPath, "THEME/Default/BGLoading");
    EXPECT_NE(image->sprite, nullptr);
    // Outside the event a marker's UIImage is disabled but its object stays active.
    EXPECT_FALSE(marker->gameObject()->GetComponent<UIImage>()->enabled());

    open = true;  // the event opens while the pictures are up: they change at the next activation
    EXPECT_EQ(background->shownPath, "THEME/Default/BGLoading");
    for (ThemeImage* t : {background, marker}) {
        t->gameObject()->SetActive(false);
        t->gameObject()->SetActive(true);
    }
    EXPECT_EQ(background->shownPath, "THEME/Season/BGLoading");
    EXPECT_TRUE(marker->gameObject()->GetComponent<UIImage>()->enabled());
    EXPECT_EQ(marker->shownPath, "THEME/Season/iconEventPasteButton");

    open = false;
    // Refresh applies the closed event at once, without the off and on cycle used above.
    background->Refresh();
    marker->Refresh();
    EXPECT_EQ(background->shownPath, "THEME/Default/BGLoading");
    EXPECT_FALSE(marker->gameObject()->GetComponent<UIImage>()->enabled());

    // A season naming a missing picture keeps the one shown.
    open = true;
    // The picture kept is the Default one from the Refresh above, although the event is open
    // again, so the expected path shows that the missing picture changed nothing.
    data->DataEventSeason.BGLoading = "THEME/Season/no_such_picture";
    background->Refresh();
    EXPECT_EQ(background->shownPath, "THEME/Default/BGLoading");
    EXPECT_NE(image->sprite, nullptr);
}

}  // namespace
