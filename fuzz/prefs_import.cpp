// The `--import-prefs` reader: a dump file is whatever the player hands the game. Reading and
// importing it must never crash, and the store it gives must survive its own dump: dumping it,
// importing that into an empty store and dumping again gives every key back with its kind and value.
// Then the game's controllers of stored counters load the imported store and count on from it
// (a new day, a found item, a gift step, a free-key claim, a watched unlock video), as a start
// and a little play would: under UBSan no stored number may wrap.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataRewardTables.h"
#include "game/modes/ControllerChallenge.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/rewards/OnlineRewardFindItemController.h"

namespace {

std::string Describe(const std::vector<engine::Prefs::Entry>& entries) {
    std::string out;
    for (const auto& e : entries)
        out += e.key + " [" + std::to_string(static_cast<int>(e.kind)) + "] " + e.text + "\n";
    return out;
}

bool Same(const std::vector<engine::Prefs::Entry>& a, const std::vector<engine::Prefs::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].kind != b[i].kind || a[i].text != b[i].text) return false;
    return true;
}

// A start and a little play on the imported store.
void PlayOn() {
    // 2026-12-25 00:00 UTC, then the next day: both a same-day and a new-day start are taken.
    for (int64_t ms : {int64_t{1798156800000}, int64_t{1798156800000} + 86'400'000}) {
        engine::Time::SetUtcClock([ms] { return ms; });
        DailyLoginRewardController login;
        login.LoadData();
        login.ClaimRewardDay(login.FirstClaimableDay());
        DataDailyLoginReward ladder;
        ladder.questFindItem = {{10}, {30}};
        OnlineRewardFindItemController quest;
        quest.LoadData(&ladder);
        quest.remoteConfigGift = {true, 3, 0, 100};
        for (int i = 0; i < 4; ++i) {
            quest.Find1Item();
            quest.FindItemCountToGift(1, 2, 0);
        }
        quest.SaveData();
        for (FreeKeyAllowance::Kind kind : {FreeKeyAllowance::kShop, FreeKeyAllowance::kChest}) {
            FreeKeyAllowance allowance(kind);
            allowance.LoadData();
            allowance.ViewAdsKey();
        }
        ControllerChallenge challenge;
        challenge.LoadData();
        ControllerChallenge::StartCounter();
        ControllerChallenge::NextDayMapChallenge();
        ControllerItemModeNormal store;
        for (int i : {0, 3}) store.SeenAdsUnlockMapCollection(EModeGamePlay::MODE_COLLECT, i, 2);
    }
    engine::Time::SetUtcClock({});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Never opened: the store lives in memory.
    engine::Prefs::DeleteAll();
    engine::Prefs::Import(engine::Prefs::ParseDump(fuzz::Text(data, size)));
    const std::vector<engine::Prefs::Entry> imported = engine::Prefs::All();
    const std::string dump = engine::Prefs::DumpText();

    engine::Prefs::DeleteAll();
    engine::Prefs::Import(engine::Prefs::ParseDump(dump));
    const std::vector<engine::Prefs::Entry> again = engine::Prefs::All();
    if (!Same(imported, again))
        fuzz::Fail("a dump does not import back to the store it came from",
                   "before:\n" + Describe(imported) + "after:\n" + Describe(again));
    PlayOn();
    engine::Prefs::DeleteAll();
    return 0;
}
