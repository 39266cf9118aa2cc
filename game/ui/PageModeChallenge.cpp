/*
 * Puts the page's title near its top, then attaches the component to the page's own object and
 * returns it.
 */
#include "game/ui/PageModeChallenge.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiShellStyle.h"

using namespace engine;

PageModeChallenge* PageModeChallenge::Build(Transform* page) {
    uishell::MakeText("Title", page, {0, 700}, {900, 140}, "Challenge", 80, uishell::kCoral);
    return page->gameObject()->AddComponent<PageModeChallenge>();
}
