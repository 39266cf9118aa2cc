#pragma once
// The level catalogue: which levels each mode has and how many items each holds, the levels'
// lobby entries, the art themes, and the loading of a level's map template (at most one held).
//
// The lists are designer data read from assets/data/ (formats in assets/data/README.md) by
// `LoadDesignerData`; the root controller publishes the component with `LoadData`. Bad data never
// stops the game: a missing or malformed file or entry gives the documented default and one line
// on stderr.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/DataConfigLevelInfo.h"
#include "game/levels/DataEventUI.h"
#include "game/levels/DataItemDIY.h"
#include "game/levels/DataLevelItem.h"
#include "game/levels/DataRankUser.h"
#include "game/levels/DataRewardTables.h"
#include "game/util/Json.h"
#include "game/util/Singletons.h"

// A map template as loaded from "MAP/<mode>/Map_<index>": a JSON object whose content the map
// reads. Anything else at that path counts as no template.
using MapTemplate = engine::JsonAsset;

class DataSystem : public engine::Component {
  public:
    static inline DataSystem* Instance = nullptr;
    static inline const bool instanceRegistered_ = singletons::Register("DataSystem", &Instance);

    std::vector<DataLevelItem> lstDataLevelNormal;  // also MODE_HARD and MODE_RANDOM_MAP
    std::vector<DataLevelItem> lstDataLevelCollect;
    std::vector<DataLevelItem> lstDataLevelClone;
    std::vector<DataLevelItem> lstDataLevelTest;
    std::vector<DataLevelItem> lstDataLevelChallege;
    std::vector<DataLevelItem> lstDataLevelEndless;
    ::DataConfigLevelInfo DataConfigLevelInfo;
    DataEventUI DataEventDefault;  // theme outside the seasonal event
    DataEventUI DataEventSeason;   // theme while the seasonal event is open
    ::DataRankUser DataRank;       // the endless leaderboard's made-up players
    DataItemDIY DataDIY;           // DIY stickers and backgrounds
    // Gems paid for the first win of a level (DataConfigShop's "QuantityGemWinLevel"); 0 when the
    // table does not say.
    int QuantityGemWinLevel = 0;
    ::DataConfigShop DataConfigShop;             // chest tables and reward icons
    DataDailyLoginReward DataConfigRewardLogin;  // login calendar and find-item quest ladder
    // Whether the seasonal event is open; the event controller plugs itself in here.
    std::function<bool()> EventOpen;

    std::shared_ptr<MapTemplate> prefMap;     // the last map template loaded, or none
    std::shared_ptr<MapTemplate> prefMapDIY;  // the last DIY background template loaded, or none

    // Publishes this component as `Instance`.
    void LoadData();

    // Reads every designer file of the catalogue from `dataDir` (a resource folder).
    void LoadDesignerData(const std::string& dataDir = "data");
    // The same from already-read text; `source` names the file in messages.
    void ReadDataLevelItem(std::string_view text, const std::string& source);
    void ReadDataConfigLevelInfo(std::string_view text, const std::string& source);
    static DataEventUI ReadDataEventUI(std::string_view text, const std::string& source);

    // Levels of `mode`: the main list for MAIN and MODE_HARD, the mode's own list for
    // MODE_COLLECT, MODE_CLONE_LEVEL, MODE_TEST, MODE_CHALLENGE, MODE_ENDLESS; -1 otherwise
    // (MODE_RANDOM_MAP included).
    int LevelModeCount(EModeGamePlay mode) const;
    // The item-count entry of a level; falls back to the first main entry (null only when the
    // main list is empty). For MODE_RANDOM_MAP, MODE_TEST, MODE_CHALLENGE and MODE_ENDLESS the
    // level looked for is the root's current level, not `index`.
    const DataLevelItem* GetItemLevelMode(EModeGamePlay mode, int index) const;
    // The same lookup without the fallback: null when the list does not have the level.
    const DataLevelItem* FindItemLevelMode(EModeGamePlay mode, int index) const;

    // The challenge has a level for every day (level d - 1 on day d) and its list is a cycle:
    // level `index` plays the list's map `index` mod the list's length (itself for other modes,
    // and for a negative index or an empty list).
    int MapIndexOf(EModeGamePlay mode, int index) const;

    // "MAP/<folder>/Map_<index>"; MAIN, MODE_HARD and MODE_RANDOM_MAP share the MAIN folder.
    static std::string MapPath(EModeGamePlay mode, int index);
    static std::string MapPathDIY(EModeGamePlay mode, int index);

    // Routines (start them on this component): release the held template, load the level's
    // template (the map of MapIndexOf) asynchronously, keep it and call back with it (null when missing or
    // not a map).
    engine::Routine GetMap(int index, EModeGamePlay mode,
                           std::function<void(std::shared_ptr<MapTemplate>)> callback);
    engine::Routine GetMapDIY(int index, EModeGamePlay mode,
                              std::function<void(std::shared_ptr<MapTemplate>)> callback);
    // Forgets the held map template and releases the assets nothing references any more.
    void UnloadCurrentMap();

    // The seasonal theme while the event is open, else the ordinary one.
    const DataEventUI& GetEventCurrent() const;

  protected:
    void OnDestroy() override;

  private:
    const std::vector<DataLevelItem>* ItemListOf(EModeGamePlay mode) const;
    static std::string ReadDataFile(const std::string& path);
    // A template arriving after a newer request of its kind is handed to its caller, not kept.
    int mapLoadSerial_ = 0;
    int mapDIYLoadSerial_ = 0;
};
