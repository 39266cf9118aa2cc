/*
 * Titles the given page and makes it a DIY page by adding the component to its own object.
 */
#include "game/ui/PageModeDIY.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

PageModeDIY* PageModeDIY::Build(Transform* page) {
    uishell::MakeText("Title", page, {0, 700}, {900, 140}, "DIY", 80, uishell::kCoral);
    return page->gameObject()->AddComponent<PageModeDIY>();
}
