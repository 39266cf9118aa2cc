#pragma once
// The lobby's seasonal home art: the pictures of the lobby itself (not of a level) that wear the
// current art theme. The two key-mode icons (the Keys tab's icon and the badge by the collection
// heading) take the theme's `IconKeyMode`, the backdrop behind the pages (`bgMode`) its
// `BGLoading`, and the event markers (a sticker on the Levels and Keys tabs, where the season's
// frames and event maps are) its `iconEventPasteButton`, shown only while the seasonal event is
// open. It loads with the lobby and again whenever the event opens, closes or remote settings
// arrive (`EV_RELOAD_EVENT_REMOTE_EVENT`), so the lobby dresses and undresses live.
//
// Each picture is a `ThemeImage`; a theme naming no picture, or one that is missing, keeps the
// picture the layout gave.
//
// Object layout (Build): "Home Backdrop" (first under the lobby's canvas, under the pages), the
// Keys tab's "Icon", "Key Mode Badge" beside the collection heading, and an "Event Marker" on the
// Levels and Keys tabs.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Transform;
class UIImage;
}  // namespace engine
class ThemeImage;

class UIHomeController : public engine::Component {
  public:
    engine::UIImage* iconKeyMode = nullptr;
    engine::UIImage* iconKeyMode2 = nullptr;
    engine::UIImage* bgMode = nullptr;
    std::vector<engine::UIImage*> iconEventPasteButton;
    bool checkEvent = false;

    // Dresses the lobby built under `canvas`: the backdrop goes under `pages`, the key icon on the
    // Keys tab of `tabBar`, the badge on `keyHeading`, the markers on the Levels and Keys tabs.
    static UIHomeController* Build(engine::Transform* canvas, engine::Transform* tabBar,
                                   engine::Transform* keyHeading);

    void LoadData();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::SignalHandle eventHandle_;
};
