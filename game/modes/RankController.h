#pragma once
// The endless event's leaderboard: the player's entry (name and clearing time, saved under
// "Pref_Save_User_Point") ranked against the made-up players of the catalogue's `DataRank`, whose
// times grow every hour since the board's start. A smaller time ranks higher. The board is built
// once at start (LoadData): the made-up rows, then the player's once the endless map is cleared,
// sorted, the slowest row dropped, and ranks set by position. During a run only the player's time
// changes (the endless clock adds to `userCurrent.Point`).
//
// Names: the first change is free, the n-th costs n-1 times QUANTITY_KEY_CHANGE_NAME keys, at most
// 100 (`PriceChangeName`). A name is taken trimmed, at both ends, of characters that draw nothing
// (spaces of any width such as U+00A0 and U+3000, zero-width marks such as U+200B, fillers), and
// refused, changing nothing, when it is blank (no visible character at all), longer than
// kMaxNameLength characters, or holds broken UTF-8, a control character or a layout control
// (direction marks, embeddings, overrides such as U+202E, isolates, line separators).
//
// Bad saved input: a player's record that does not parse makes a fresh player (random name and
// rank); a negative time reads as 0 and one beyond DataRankUser::kMaxPoint as that, a name that
// would be refused today becomes a fresh random one, a rank outside 0..9999 becomes 9999 — one line
// on stderr each. The board never writes "Pref_Show_Rate": the rate popup owns that key.
//
// Scene fields (set by the root controller before Init): `progress` (whether the endless map is
// cleared), `data` (the made-up players; none when null).

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/core/ISavedController.h"
#include "game/levels/DataRankUser.h"
#include "game/util/Json.h"
#include "game/util/Singletons.h"

class ControllerItemModeNormal;
class KeyItemController;

struct UserDataRankView {
    std::string Name;
    int Point = 0;  // time in seconds
    bool IsSelf = false;
    int Rank = 9999;  // 0-based place; 9999 while new
};
PW_RECORD(UserDataRankView, Name, Point, IsSelf, Rank)

class RankController : public ISavedController {
  public:
    static constexpr int kMaxNameLength = 16;
    // The made-up times grow from the board's start moment, but from no earlier than this long
    // before now.
    static constexpr std::chrono::hours kMaxBoardAge{7 * 24};
    static constexpr int kMaxPriceChangeName = 100;
    static constexpr int kNewRank = 9999;

    // The one board, from Init until it is destroyed.
    static inline RankController* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("RankController", &Instance);
    // Raised when the change-name popup sends the player to buy keys.
    static inline engine::Signal<> GoToShop;

    const ControllerItemModeNormal* progress = nullptr;
    const DataRankUser* data = nullptr;

    std::vector<UserDataRankView> lstUser;  // sorted, the player's row included once cleared
    UserDataRankView userCurrent;
    DataRankUser cacheData;
    bool checkChangeName = false;
    bool CheckShowRate = false;
    engine::Signal<> ChangeNameAction;

    RankController() = default;
    RankController(const RankController&) = delete;
    RankController& operator=(const RankController&) = delete;
    ~RankController();

    void Init();
    void LoadData() override;
    void SaveData() const override;

    // The board's rows with the player's current time.
    const std::vector<UserDataRankView>& GetlstUser();
    bool IsClearMapEndless() const;
    // One more second on the player's clock (held at DataRankUser::kMaxPoint).
    void AddPoint(int seconds = 1);

    int QuantityChangeName() const;
    int PriceChangeName() const;
    // `typed` trimmed of invisible characters when it may be a name, else empty.
    static std::string AcceptName(const std::string& typed);
    // Stores the name (trimmed), counts the change, saves and raises ChangeNameAction. False, and
    // nothing changed, for a refused name.
    bool ChangeName(const std::string& name);

    enum class NameChange { Changed, Refused, TooFewKeys };
    // A change at today's price: refused names change nothing; with too few keys nothing is
    // spent; otherwise the keys, the name and the count are written in one store transaction.
    NameChange BuyNameChange(const std::string& typed, KeyItemController& keys);

  private:
    static UserDataRankView FreshPlayer();
    void LoadPlayer();
    int selfIndex_ = -1;  // the player's row in lstUser, or -1 when not listed
};
