/*
 * Puts the current theme's pictures on the lobby itself. Build adds a backdrop, a badge and tab
 * markers, and gives each of them, and the existing Keys tab icon, a ThemeImage that knows which
 * theme field to read. LoadData refreshes those pictures and shows or hides the markers; it runs
 * when the lobby loads and, while this component is enabled, on each remote event signal.
 */
#include "game/ui/lobby/UIHomeController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "game/core/RootNotifications.h"
#include "game/levels/DataSystem.h"
#include "game/ui/kit/ThemeImage.h"
#include "game/ui/kit/UiShellStyle.h"

using namespace engine;

namespace {

// The member pointer names the DataEventUI string that holds the picture, so one helper serves
// different theme fields. Nothing is refreshed here; the callers leave that to LoadData.
ThemeImage* Themed(UIImage* image, std::string DataEventUI::*field, int pixelHeight,
                   bool onlyInEvent = false) {
    auto* theme = image->gameObject()->AddComponent<ThemeImage>();
    theme->field = field;
    theme->pixelHeight = pixelHeight;
    theme->onlyInEvent = onlyInEvent;
    return theme;
}

// The key icon and the badge stay null when Build does not find their tab or heading, so null is
// accepted. An image without a ThemeImage is left as it is.
void Refresh(UIImage* image) {
    if (!image) return;
    if (auto* theme = image->gameObject()->GetComponent<ThemeImage>()) theme->Refresh();
}

// A marker sticker on a tab's top-right corner.
UIImage* Marker(Transform* tab) {
    UIImage* marker = uishell::MakeImage("Event Marker", tab, {54, 56}, {64, 64}, Color::White());
    auto* rt = marker->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    marker->preserveAspect = true;
    marker->raycastTarget = false;
    Themed(marker, &DataEventUI::iconEventPasteButton, 64, true);
    // Hidden from the start, so no marker shows before LoadData has asked whether the event is
    // open.
    marker->gameObject()->SetActive(false);
    return marker;
}

}  // namespace

UIHomeController* UIHomeController::Build(Transform* canvas, Transform* tabBar, Transform* keyHeading) {
    // The backdrop: the theme's mode background, faint, behind the pages, so the tiles and texts
    // keep their contrast.
    UIImage* backdrop = uishell::MakeImage("Home Backdrop", canvas, {}, {}, Color{1, 1, 1, 0.45f});
    backdrop->rectTransform()->Stretch();
    backdrop->raycastTarget = false;
    // Siblings draw in order, so the backdrop must come first or it would cover the pages.
    backdrop->transform().SetAsFirstSibling();
    // The component sits on the backdrop object, so switching the backdrop off also ends the event
    // subscription.
    auto* home = backdrop->gameObject()->AddComponent<UIHomeController>();
    home->bgMode = backdrop;
    Themed(backdrop, &DataEventUI::BGLoading, 512);

    // Each tab and icon is looked up by name and tested, so a missing one loses only its own
    // decoration.
    if (tabBar) {
        if (Transform* keys = tabBar->Find("Tab Keys")) {
            if (Transform* icon = keys->Find("Icon")) {
                home->iconKeyMode = icon->gameObject()->GetComponent<UIImage>();
                // This icon belongs to the tab bar and already has a picture; it only gains a
                // ThemeImage, while the other images are created here.
                if (home->iconKeyMode) Themed(home->iconKeyMode, &DataEventUI::IconKeyMode, 96);
            }
            home->iconEventPasteButton.push_back(Marker(keys));
        }
        if (Transform* levels = tabBar->Find("Tab Levels"))
            home->iconEventPasteButton.push_back(Marker(levels));
    }
    if (keyHeading) {
        UIImage* badge =
            uishell::MakeImage("Key Mode Badge", keyHeading, {-250, 0}, {84, 84}, Color::White());
        auto* rt = badge->rectTransform();
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        badge->preserveAspect = true;
        badge->raycastTarget = false;
        home->iconKeyMode2 = badge;
        Themed(badge, &DataEventUI::IconKeyMode, 84);
    }
    return home;
}

void UIHomeController::OnEnable() {
    // Keeps a single subscription, as a second would overwrite the only handle that can remove the
    // first.
    if (checkEvent) return;
    checkEvent = true;
    eventHandle_ = RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Subscribe([this] { LoadData(); });
}

void UIHomeController::OnDisable() {
    // Clearing the flag lets the next OnEnable subscribe again.
    if (!checkEvent) return;
    checkEvent = false;
    RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT.Unsubscribe(eventHandle_);
}

void UIHomeController::LoadData() {
    Refresh(iconKeyMode);
    Refresh(iconKeyMode2);
    Refresh(bgMode);
    // The markers leave the screen outright while the season is closed (their ThemeImage would only
    // blank them), so nothing of them can be found or pressed.
    const DataSystem* data = DataSystem::Instance;
    // EventOpen is a callable that may be unset, so it is tested before it is called. With no data
    // or no callable the event counts as closed.
    const bool open = data && data->EventOpen && data->EventOpen();
    for (UIImage* marker : iconEventPasteButton) {
        if (!marker) continue;
        marker->gameObject()->SetActive(open);
        Refresh(marker);
    }
}
