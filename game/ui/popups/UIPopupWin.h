#pragma once
// The popup that ends a won level, registered as "Popup/UI Popup Win": the finished picture with
// its name, "Button Next" (the level that follows, see `NextLevelOf`; hidden where there is
// none) and "Button Lobby". Opening it records the level's first win for analytics (once per level) and
// the highest main level reached; moving on saves the current level and tries an interstitial.
// A first win pays its gems ("Gem Reward") and, for a main level, a DIY sticker ("Sticker
// Reward"), handed over with the new-sticker popup when the player next opens a DIY background.
//
// Object layout (RegisterPrefab): "UI Popup Win" (full screen: a dim backdrop and the "Panel"
// with "Title", "Icon Map", "Name Map", "Gem Reward", "Sticker Reward", "Button View", "Button Download",
// "Button Next", "Button Lobby").

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/InfoLevelShow.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

class DataSystem;
class ControllerItemDIY;

class UIPopupWin : public UIBase {
  public:
    struct LevelRef {
        EModeGamePlay mode = EModeGamePlay::NONE;
        int index = 0;
        bool operator==(const LevelRef&) const = default;
    };
    // Where "Next" leads from a won level: the following level of a main, hard or clone run, clone
    // level 0 after the last main level, main level 0 after the last test level; nothing in other
    // modes or past the end of a list.
    static std::optional<LevelRef> NextLevelOf(EModeGamePlay mode, int level, const DataSystem& catalogue);

    static constexpr const char* kPath = "Popup/UI Popup Win";
    static constexpr const char* kObjectName = "UI Popup Win";
    static constexpr const char* kPlacementInter = ConstantString::inter_win_game;
    // The seasonal event's form, opened above the plain one: it invites the player to the event's
    // map (collection level 3), unlocked by watching a video. Its buttons appear 2 seconds in.
    static constexpr const char* kPathEvent = "Popup/UI Popup Win Event";
    static constexpr const char* kObjectNameEvent = "UI Popup Win Event";
    static constexpr int kEventMapIndex = 3;
    static constexpr float kEventButtonsDelay = 2.0f;
    // The new-sticker popup of a first main win follows the win popup by this long.
    static constexpr float kStickerDelay = 0.6f;

    EModeGamePlay cacheMode = EModeGamePlay::NONE;
    int cacheLevel = 0;
    InfoLevelShow cacheLevelInfo;
    engine::UIImage* iconMap = nullptr;
    engine::Text* nameMap = nullptr;
    engine::Button* buttonNextMap = nullptr;
    engine::Button* buttonLobby = nullptr;
    engine::Button* buttonView = nullptr;        // look at the finished picture
    engine::Button* buttonDownload = nullptr;    // save it as an image, after a video
    engine::GameObject* handleButton = nullptr;  // the event variant's buttons
    engine::GameObject* gemReward = nullptr;     // "Gem Reward": the gems a first win paid
    engine::Text* gemRewardText = nullptr;
    engine::GameObject* stickerReward = nullptr;   // "Sticker Reward": the DIY stickers a first win paid
    engine::UIImage* stickerRewardIcon = nullptr;  // the first of them
    engine::Text* stickerRewardText = nullptr;     // "+<count>"
    bool ShowVid = false;                          // the picture was saved: no interstitial follows
    // LoadData may open the rate popup above it (not under the event's invitation), once what
    // else opened over it (a free chest and its contents) has closed.
    bool offerRate = true;

    void LoadData(EModeGamePlay mode, int level);
    void LoadDataEvent(EModeGamePlay mode, int level);
    void ClickMapEvent();
    void Show() override;
    void ClickNextMap();
    void BackToHomeScreen();
    void NextMap();
    void ViewMapCurrent();
    void ClickDownloadImage();
    // Without the popup the won level has nothing left to do: the back key leads to the lobby.
    void OnBackKey() override { BackToHomeScreen(); }

    // Gems the first win of a level of `mode` pays: the catalogue's amount in the modes that
    // make progress (not a random map or a test level).
    static int FirstWinGems(EModeGamePlay mode, const DataSystem* catalogue);
    // A level's first win: DIY stickers from its picture `mapTemplate` (ControllerItemDIY::
    // PickWinStickers) added to the collection, the first queued for the new-sticker popup of the
    // next DIY visit; without a template, one random sticker. Returns the ids paid.
    static std::vector<int> FirstWinStickers(ControllerItemDIY* diy, const nlohmann::json* mapTemplate);
    // The preference key that marks the level's first win as logged.
    static std::string KeyWinLogged(EModeGamePlay mode, int level);
    static void RegisterPrefab();
    static void RegisterPrefabEvent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static constexpr float kRewardGap = 110;  // half the distance between the gem and sticker rows
    void ShowStickerReward(const std::vector<int>& stickers, bool besideGems);
    engine::Routine LeaveRoutine(bool nextLevel);
    engine::Routine ShowEventButtonsLater();
    engine::Routine ShowStickerLater(int sticker);
    // Whether any popup but this one is open (or opening) in the play scene's registry.
    bool NothingOverIt() const;
    void OfferRate(int level);
    engine::Routine OfferRateLater(int level);
    engine::Button* buttonPlayEvent_ = nullptr;
    bool leaving_ = false;  // one way out per opening, however often the buttons are tapped
};
