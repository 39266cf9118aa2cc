/*
 * Picks the context in force from two statics: a provider function, run afresh on each read, goes
 * before the installed pointer, and an empty context comes last.
 */
#include "game/core/GameContext.h"

namespace {
std::function<GameContext()>& Provider() {
    static std::function<GameContext()> provider;
    return provider;
}
const GameContext* installed = nullptr;
}  // namespace

GameContext GameContext::Current() {
    if (const auto& provider = Provider()) return provider();
    return installed ? *installed : GameContext{};
}

void GameContext::Provide(std::function<GameContext()> provider) {
    Provider() = std::move(provider);
}

void GameContext::Install(const GameContext* context) {
    installed = context;
}
