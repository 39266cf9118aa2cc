#include "game/modes/RankController.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/util/TimerSystem.h"

RankController::~RankController() {
    // Only the registered board clears the pointer, so destroying another one leaves the current
    // board reachable.
    if (Instance == this) Instance = nullptr;
}

void RankController::Init() {
    Instance = this;
}

UserDataRankView RankController::FreshPlayer() {
    UserDataRankView player;
    // Four digits after the prefix make 11 characters, within kMaxNameLength, so a generated name
    // passes AcceptName at the next load.
    player.Name = "Player#" + std::to_string(engine::Random::Range(1000, 9999));
    player.Point = 0;
    player.IsSelf = true;
    player.Rank = engine::Random::Range(5000, 9999);
    return player;
}

void RankController::LoadPlayer() {
    const std::string text = QXPlayerPrefs::GetString(PrefKeys::PREF_SAVE_USER_POINT, "");
    std::optional<UserDataRankView> saved = HelperTool::JsonToObject<UserDataRankView>(text);
    if (!saved) {
        // Empty text simply means nothing was saved yet, so it gets a fresh player without a
        // warning.
        if (!text.empty())
            engine::Log::Warning("endless", "the saved player entry does not parse; a fresh one");
        userCurrent = FreshPlayer();
        return;
    }
    userCurrent = std::move(*saved);
    // The flag is forced because LoadData finds the player's row by it, whatever the saved record
    // says.
    userCurrent.IsSelf = true;
    if (userCurrent.Point < 0 || userCurrent.Point > DataRankUser::kMaxPoint) {
        const int held = userCurrent.Point < 0 ? 0 : DataRankUser::kMaxPoint;
        engine::Log::Warning("endless", "the saved time {} is out of range; using {}", userCurrent.Point,
                             held);
        userCurrent.Point = held;
    }
    // Comparing with the trimmed result also rejects a name saved with outer spaces. The empty
    // test is separate because AcceptName returns an empty string for an empty name, which would
    // compare equal.
    if (AcceptName(userCurrent.Name) != userCurrent.Name || userCurrent.Name.empty()) {
        std::string fresh = FreshPlayer().Name;
        engine::Log::Warning("endless", "the saved name is not a name a player could choose; using {}",
                             fresh);
        userCurrent.Name = fresh;
    }
    if (userCurrent.Rank < 0 || userCurrent.Rank > kNewRank) {
        engine::Log::Warning("endless", "the saved rank {} is out of range; using {}", userCurrent.Rank,
                             kNewRank);
        userCurrent.Rank = kNewRank;
    }
}

void RankController::LoadData() {
    CheckShowRate = QXPlayerPrefs::GetInt(PrefKeys::PREF_SHOW_RATE, 0) != 0;
    checkChangeName = QXPlayerPrefs::GetInt(PrefKeys::PREF_SAVE_USER_CHANGE_NAME, 0) != 0;
    LoadPlayer();

    cacheData = data ? *data : DataRankUser{};
    cacheData.LoadDataDate(GameConfigManager::GetConfigEventEndless().TimeStart());
    // Whole hours since the board's start, and never more than a week's: the made-up players are
    // as fast as a player who plays this week, however old the start moment (a weekend event
    // meets them within two days of their base times). None before the start, so a clock set
    // back never makes a made-up time smaller than its base.
    const UtcDateTime now = TimerSystem::UTCNow();
    const UtcDateTime start = std::max(cacheData.TimeStart, now - kMaxBoardAge);
    const auto elapsed = now - start;
    const int64_t hours =
        std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::hours>(elapsed).count());

    lstUser.clear();
    for (const UserDataRank& user : cacheData.lstUser) {
        const int64_t point = user.Point + static_cast<int64_t>(user.PointRandom) * hours;
        lstUser.push_back({user.Name, static_cast<int>(std::min<int64_t>(point, DataRankUser::kMaxPoint)),
                           false, kNewRank});
    }
    if (IsClearMapEndless()) lstUser.push_back(userCurrent);
    // Exchange sort by time: the order of equal times is the board's own and players know it.
    for (size_t i = 0; i + 1 < lstUser.size(); ++i)
        for (size_t j = i + 1; j < lstUser.size(); ++j)
            if (lstUser[j].Point < lstUser[i].Point) std::swap(lstUser[i], lstUser[j]);
    if (!lstUser.empty()) lstUser.pop_back();  // the slowest row, whoever it is
    selfIndex_ = -1;
    for (size_t i = 0; i < lstUser.size(); ++i) {
        lstUser[i].Rank = static_cast<int>(i);
        if (lstUser[i].IsSelf) {
            selfIndex_ = static_cast<int>(i);
            userCurrent.Rank = static_cast<int>(i);
        }
    }
    SaveData();
}

void RankController::SaveData() const {
    // Groups the record and the rename flag into one write.
    engine::Prefs::Batch batch;
    QXPlayerPrefs::SaveRecord(PrefKeys::PREF_SAVE_USER_POINT, userCurrent);
    QXPlayerPrefs::SetInt(PrefKeys::PREF_SAVE_USER_CHANGE_NAME, checkChangeName ? 1 : 0);
}

const std::vector<UserDataRankView>& RankController::GetlstUser() {
    // Refreshes the time and name in the player's row only; order and ranks stay as the last
    // LoadData left them.
    if (selfIndex_ >= 0 && selfIndex_ < static_cast<int>(lstUser.size())) lstUser[selfIndex_] = userCurrent;
    return lstUser;
}

bool RankController::IsClearMapEndless() const {
    return progress && progress->IsClearMap(EModeGamePlay::MODE_ENDLESS, 0);
}

void RankController::AddPoint(int seconds) {
    // Adding in 64 bits keeps the sum from overflowing before the clamp.
    const int64_t point = static_cast<int64_t>(userCurrent.Point) + seconds;
    userCurrent.Point = static_cast<int>(std::clamp<int64_t>(point, 0, DataRankUser::kMaxPoint));
}

int RankController::QuantityChangeName() const {
    return std::max(0, QXPlayerPrefs::GetInt(PrefKeys::QUANTITY_CHANGE_NAME, 0));
}

int RankController::PriceChangeName() const {
    // The count is 0 before the first change, which makes that one free. With a base of 20 keys,
    // the prices would run 0, 20, 40 and so on up to the cap. The 64-bit product cannot overflow
    // at a large count.
    const int64_t price =
        static_cast<int64_t>(GameConfigManager::QUANTITY_KEY_CHANGE_NAME) * QuantityChangeName();
    return static_cast<int>(std::min<int64_t>(price, kMaxPriceChangeName));
}

namespace {

// The code point of the well-formed sequence of `n` bytes at `i`.
char32_t CodePoint(std::string_view s, size_t i, size_t n) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (n == 1) return byte(0);
    char32_t cp = byte(0) & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (byte(k) & 0x3F);
    return cp;
}

// Characters that draw nothing: spaces of every width, zero-width marks and joiners, fillers.
bool IsInvisible(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0xAD || c == 0x34F || c == 0x115F || c == 0x1160 || c == 0x1680 ||
           c == 0x180E || (c >= 0x2000 && c <= 0x200D) || c == 0x202F || c == 0x205F ||
           (c >= 0x2060 && c <= 0x2064) || c == 0x3000 || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF || c == 0xFFA0;
}

// Characters that change how the text around them is laid out rather than drawing: direction
// marks, embeddings, overrides and isolates, line and paragraph separators, annotation marks.
bool IsLayoutControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::string RankController::AcceptName(const std::string& typed) {
    // Broken UTF-8 and control characters (C0, DEL, C1) refuse the name as a whole.
    if (!engine::Utf8IsClean(typed)) return {};
    size_t begin = std::string::npos, end = 0;
    for (size_t i = 0; i < typed.size();) {
        const size_t n = engine::Utf8SequenceLength(typed, i);
        const char32_t c = CodePoint(typed, i, n);
        if (IsLayoutControl(c)) return {};
        if (!IsInvisible(c)) {
            if (begin == std::string::npos) begin = i;
            end = i + n;
        }
        i += n;
    }
    if (begin == std::string::npos) return {};  // blank: no visible character
    // Trimmed of what draws nothing at either end; inside, joiners and spaces stay (emoji, words).
    std::string name = typed.substr(begin, end - begin);
    if (engine::Utf8Length(name) > static_cast<size_t>(kMaxNameLength)) return {};
    return name;
}

bool RankController::ChangeName(const std::string& name) {
    const std::string accepted = AcceptName(name);
    if (accepted.empty()) return false;
    engine::Prefs::Batch batch;
    userCurrent.Name = accepted;
    checkChangeName = true;
    const int count = QuantityChangeName();
    // The count stops at the largest int instead of wrapping to a negative value, which would read
    // as 0 and make changes free again.
    QXPlayerPrefs::SetInt(PrefKeys::QUANTITY_CHANGE_NAME, count < INT32_MAX ? count + 1 : count);
    SaveData();
    ChangeNameAction.Raise();
    return true;
}

RankController::NameChange RankController::BuyNameChange(const std::string& typed, KeyItemController& keys) {
    // The price is taken before ChangeName raises the count, so the player pays the amount for the
    // current change.
    const int price = PriceChangeName();
    if (keys.QuantityKey() < price) return NameChange::TooFewKeys;
    // The name is checked before any key is spent, so the ChangeName call below cannot refuse it
    // after payment.
    if (AcceptName(typed).empty()) return NameChange::Refused;
    engine::Prefs::Batch batch;  // the keys and the name together, or neither
    if (!keys.TrySpendKeys(price)) return NameChange::TooFewKeys;
    keys.SaveData();
    ChangeName(typed);
    return NameChange::Changed;
}
