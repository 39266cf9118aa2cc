/*
 * Titles the given page and makes it the shop page by adding the component to its object.
 */
#include "game/ui/PageShop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

PageShop* PageShop::Build(Transform* page) {
    uishell::MakeText("Title", page, {0, 700}, {900, 140}, "Shop", 80, uishell::kCoral);
    return page->gameObject()->AddComponent<PageShop>();
}
