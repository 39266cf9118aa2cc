/*
 * Counts a player's time in the endless map by joining a shared ticker and adding one point to the
 * leaderboard entry per tick. LoadData chooses between counting and a single display of the final
 * time, while OnEnable and OnDisable join and leave the ticker as the object comes and goes. Two
 * flags carry the state: counting_ says the clock ought to run, initTime that it is subscribed at
 * this moment. The tick that finds the map cleared ends the run and saves it.
 */
#include "game/play/ControllerCountEndless.h"

#include <chrono>

#include "engine/ui/Text.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/modes/RankController.h"
#include "game/play/PlayServices.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

namespace {
TimeSpan Seconds(int point) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds{point});
}
bool Cleared() {
    ControllerItemModeNormal* store = PlayServices::Store();
    return store && store->IsClearMap(EModeGamePlay::MODE_ENDLESS, 0);
}
}  // namespace

// counting_ is set even while the object is inactive; the subscription then waits for OnEnable,
// which reads the flag.
void ControllerCountEndless::LoadData(bool countTime) {
    counting_ = countTime;
    if (!countTime) {
        Unsubscribe();
        ShowFinal();
        return;
    }
    if (RankController* rank = RankController::Instance; rank && textCount)
        textCount->text =
            HelperTool::TimeEventToString_HMS_THREE_NEW(Seconds(rank->userCurrent.Point), false);
    if (gameObject()->activeInHierarchy()) Subscribe();
}

void ControllerCountEndless::ShowFinal() {
    if (RankController* rank = RankController::Instance; rank && textCount)
        textCount->text = HelperTool::TimeEventToString_HMS_THREE_NEW(Seconds(rank->userCurrent.Point), true);
}

void ControllerCountEndless::Tick() {
    RankController* rank = RankController::Instance;
    if (!counting_ || !rank) return;
    if (Cleared()) {
        // Clearing the flag also keeps a later OnEnable from joining the ticker again.
        counting_ = false;
        Unsubscribe();
        ShowFinal();
        rank->SaveData();
        return;
    }
    if (textCount)
        textCount->text =
            HelperTool::TimeEventToString_HMS_THREE_NEW(Seconds(rank->userCurrent.Point), false);
    // Added after the display: a Point of 59 is shown as 59 seconds, becomes 60 here and is seen
    // on the next tick.
    rank->AddPoint(1);
}

void ControllerCountEndless::Subscribe() {
    if (initTime) return;
    TimerSystem* ticker = PlayServices::Ticker();
    if (!ticker) return;
    // Set only once a ticker is found, so a call made too early leaves the next one free to try
    // again.
    initTime = true;
    ticker_ = ticker;
    tick_ = ticker->OnValueChange.Subscribe([this] { Tick(); });
}

void ControllerCountEndless::Unsubscribe() {
    if (!initTime) return;
    initTime = false;
    if (TimerSystem* ticker = ticker_.Get()) ticker->OnValueChange.Unsubscribe(tick_);
    ticker_.Reset();
}

void ControllerCountEndless::OnEnable() {
    if (counting_) Subscribe();
}

void ControllerCountEndless::OnDisable() {
    // Read before Unsubscribe clears it. After a win it is already false, so the time is not saved
    // a second time.
    const bool wasCounting = initTime;
    Unsubscribe();
    if (wasCounting && RankController::Instance) RankController::Instance->SaveData();
}
