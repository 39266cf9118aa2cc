#include "game/ui/kit/ThemeImage.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIImage.h"
#include "game/levels/DataSystem.h"

void ThemeImage::Refresh() {
    const DataSystem* data = DataSystem::Instance;
    const bool open = data && data->EventOpen && data->EventOpen();
    if (onlyInEvent && !open) {
        shownPath.clear();
        // Hidden, but this component stays enabled so the next activation looks again.
        if (auto* image = gameObject()->GetComponent<engine::UIImage>()) image->SetEnabled(false);
        return;
    }
    auto* image = gameObject()->GetComponent<engine::UIImage>();
    if (!image || !data || !field) return;
    const std::string& path = data->GetEventCurrent().*field;
    if (path == shownPath && image->sprite) {
        image->SetEnabled(true);
        return;
    }
    // A theme naming no picture, or one that is missing, keeps what the image had.
    if (auto sprite = path.empty() ? nullptr : engine::Resources::LoadSprite(path, pixelHeight)) {
        image->sprite = sprite;
        shownPath = path;
    }
    image->SetEnabled(true);
}
