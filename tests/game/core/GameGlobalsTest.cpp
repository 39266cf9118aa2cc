// The game-wide reset and the leak check see every class-wide Instance, including ones that no
// list written by hand remembered (the ad screens').

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameGlobals.h"
#include "game/core/GameManager.h"
#include "game/levels/DataSystem.h"
#include "game/modes/RankController.h"
#include "game/play/EffectManager.h"
#include "game/play/GameplayManager.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/ads/AdScreens.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/util/ObjectPooler.h"
#include "game/util/Singletons.h"
#include "game/util/TimerSystem.h"
#include "support/GameTest.h"

namespace {

class GameGlobalsTest : public testutil::GameTest {};

// Points a class's Instance at a stand-in (never used as an object) for the length of a check.
template <class T>
void Pretend(T*& slot) {
    // The variable is static inside a template, so there is one byte for each T. Its address stays
    // valid after the call returns, and different classes get different non-null pointers. Only
    // the pointer's being set matters to the checks.
    static char standIn;
    slot = reinterpret_cast<T*>(&standIn);
}

TEST_F(GameGlobalsTest, EveryInstanceLeftSetIsNamedAndCleared) {
    struct Case {
        const char* name;
        void (*set)();
    };
    // Each lambda captures nothing, which is what lets it convert to the plain function pointer in
    // Case.
    const Case cases[] = {
        {"AdScreens", [] { Pretend(AdScreens::Instance); }},
        {"DataSystem", [] { Pretend(DataSystem::Instance); }},
        {"EffectManager", [] { Pretend(EffectManager::Instance); }},
        {"GameManager", [] { Pretend(GameManager::Instance); }},
        {"GameplayManager", [] { Pretend(GameplayManager::Instance); }},
        {"ObjectPooler", [] { Pretend(ObjectPooler::Instance); }},
        {"RankController", [] { Pretend(RankController::Instance); }},
        {"SoundManager", [] { Pretend(SoundManager::Instance); }},
        {"TimerSystem", [] { Pretend(TimerSystem::Instance); }},
        {"ToastManager", [] { Pretend(ToastManager::Instance); }},
        {"UIGameplayController", [] { Pretend(UIGameplayController::Instance); }},
        {"UILobbyController", [] { Pretend(UILobbyController::Instance); }},
    };
    // Each round relies on the one before it: the list must hold exactly one name, so an Instance
    // that an earlier reset left set would fail here too.
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(game::LiveInstances(), std::vector<std::string>{c.name});
        game::ResetGlobals();
        EXPECT_EQ(game::LiveInstances(), std::vector<std::string>{}) << c.name << " survived the reset";
    }
}

TEST_F(GameGlobalsTest, LeftoversAreNamedTogetherInOrder) {
    // Set in the opposite order to the expected one, so a report that merely followed the order of
    // assignment would fail.
    Pretend(UILobbyController::Instance);
    Pretend(AdScreens::Instance);
    EXPECT_EQ(game::LiveInstances(), (std::vector<std::string>{"AdScreens", "UILobbyController"}));
    game::ResetGlobals();
}

TEST_F(GameGlobalsTest, ServiceRootIsRegisteredThoughHeldByHandle) {
    const std::vector<std::string> names = singletons::Names();
    // The registry lists names whether or not an object is live, so the test looks for this one
    // name and leaves the rest of the list open.
    EXPECT_NE(std::find(names.begin(), names.end(), "SDKQXManager"), names.end());
}

}  // namespace
