/*
 * Loads the designers' JSON files into the catalogue and serves level counts, item counts, themes
 * and map templates from it. LoadDesignerData reads each file as text and hands it to a reader
 * that replaces the old data, using defaults and a warning where something is unusable. Queries go
 * through ModeRules to pick a mode's list and to wrap repeating levels. GetMap and GetMapDIY are
 * coroutines that load a template over several frames, keep it in a member and pass it to a
 * callback; serial numbers decide which of several overlapping loads may set that member.
 */
#include "game/levels/DataSystem.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/core/GameContext.h"
#include "game/core/ModeRules.h"

namespace {

// Reads one field of a designer entry. Absent: the field keeps its default, which is a problem
// only for `required` fields. Present with the wrong JSON type: a problem. Problems are
// gathered into `bad` for the entry's one line on stderr.
template <class T>
void ReadField(const Json& entry, const char* name, T& out, bool required, std::string& bad) {
    // `bad` collects names separated by commas, such as "index, name", so one entry with several
    // problems still gives one warning. An optional field that is present with the wrong type
    // counts as a problem too.
    const Json* member = json_detail::FindMember(entry, name);
    if (!member) {
        if (required) bad += bad.empty() ? name : std::string(", ") + name;
        return;
    }
    if (!json_detail::Read(*member, out)) bad += bad.empty() ? name : std::string(", ") + name;
}

void Report(const std::string& source, const std::string& what) {
    engine::Log::Warning("catalogue", "{}: {}", source, what);
}

// The entries of list `name`: empty (and a line) when the list is missing or not an array.
const Json* ListMember(const Json& root, const char* name, const std::string& source) {
    const Json* list = json_detail::FindMember(root, name);
    if (!list || !list->is_array()) {
        Report(source, std::string(name) + (list ? " is not a list; using none" : " is missing; using none"));
        return nullptr;
    }
    return list;
}

std::vector<DataLevelItem> ReadLevelItems(const Json& root, const char* name, const std::string& source) {
    std::vector<DataLevelItem> out;
    const Json* list = ListMember(root, name, source);
    if (!list) return out;
    for (size_t pos = 0; pos < list->size(); ++pos) {
        const Json& entry = (*list)[pos];
        // The position stands in for an unreadable indexLevel, so entry 4 without one still
        // describes level 4.
        DataLevelItem item{static_cast<int>(pos), 0};
        std::string bad;
        // A broken entry is reported and still added, with a count of 0. Leaving it out would
        // shorten the list, and LevelModeCount takes the number of levels from the list's size.
        if (!entry.is_object()) {
            bad = "not an object";
        } else {
            ReadField(entry, "indexLevel", item.indexLevel, true, bad);
            ReadField(entry, "countLevel", item.countLevel, true, bad);
            if (item.countLevel < 0) {
                bad += bad.empty() ? "countLevel below 0" : ", countLevel below 0";
                item.countLevel = 0;
            }
        }
        if (!bad.empty())
            Report(source, std::string(name) + "[" + std::to_string(pos) + "]: " + bad +
                               "; using indexLevel " + std::to_string(item.indexLevel) + ", countLevel " +
                               std::to_string(item.countLevel));
        out.push_back(item);
    }
    return out;
}

std::vector<InfoLevelShow> ReadLevelShows(const Json& root, const char* name, const std::string& source) {
    std::vector<InfoLevelShow> out;
    const Json* list = ListMember(root, name, source);
    if (!list) return out;
    for (size_t pos = 0; pos < list->size(); ++pos) {
        const Json& entry = (*list)[pos];
        InfoLevelShow info;
        // As in ReadLevelItems, the position is the default index.
        info.index = static_cast<int>(pos);
        std::string bad;
        if (!entry.is_object()) {
            bad = "not an object";
        } else {
            ReadField(entry, "index", info.index, true, bad);
            ReadField(entry, "name", info.name, true, bad);
            ReadField(entry, "UnlockByAds", info.UnlockByAds, false, bad);
            ReadField(entry, "requireUnlock", info.requireUnlock, false, bad);
            ReadField(entry, "imageMapMono", info.imageMapMono, false, bad);
            ReadField(entry, "imageMapFull", info.imageMapFull, false, bad);
            ReadField(entry, "isEventMap", info.isEventMap, false, bad);
            if (info.requireUnlock < 0) {
                bad += bad.empty() ? "requireUnlock below 0" : ", requireUnlock below 0";
                info.requireUnlock = 0;
            }
        }
        if (!bad.empty())
            Report(source, std::string(name) + "[" + std::to_string(pos) + "]: " + bad + "; defaults used");
        // Added even when broken, because DataConfigLevelInfo::GetLevel finds entries by position:
        // dropping entry 2 would make level 3 show under index 2.
        out.push_back(std::move(info));
    }
    return out;
}

// Both unparsable text and valid JSON that is not an object, such as a bare list, end in nullopt
// with one warning, so callers need not report again.
std::optional<Json> ParseObject(std::string_view text, const std::string& source) {
    std::optional<Json> root = json_detail::Parse(text);
    if (!root || !root->is_object()) {
        Report(source, "not a JSON object; using empty data");
        return std::nullopt;
    }
    return root;
}

}  // namespace

// Only publishes this object as the shared instance; the designer files are read by
// LoadDesignerData.
void DataSystem::LoadData() {
    Instance = this;
}

void DataSystem::OnDestroy() {
    // Cleared only if it still points here, so destroying an older catalogue does not unhook a
    // newer one that has replaced it.
    if (Instance == this) Instance = nullptr;
}

// --- Designer data -------------------------------------------------------------------------

std::string DataSystem::ReadDataFile(const std::string& path) {
    // Paths are given without an extension; Locate tries ".json". An empty return value is the
    // signal for failure that LoadDesignerData tests for each file.
    const std::string file = engine::Resources::Locate(path, {".json"});  // reports a missing file
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty()) Report(path, "empty or unreadable; using empty data");
    return text.str();
}

// Can be run again: each file's data is either replaced or reset, so nothing from an earlier load
// stays behind when a file is missing. The files are independent, and one that fails does not stop
// the others.
void DataSystem::LoadDesignerData(const std::string& dataDir) {
    const std::string dir = dataDir.empty() ? "" : dataDir + "/";
    // A missing or empty file is reported once and leaves what it would have filled empty (or at
    // the theme's defaults).
    auto load = [&](const char* name) { return ReadDataFile(dir + name); };
    if (std::string text = load("DataLevelItem"); !text.empty()) {
        ReadDataLevelItem(text, dir + "DataLevelItem");
    } else {
        for (auto* list : {&lstDataLevelNormal, &lstDataLevelCollect, &lstDataLevelClone, &lstDataLevelTest,
                           &lstDataLevelChallege, &lstDataLevelEndless})
            list->clear();
    }
    if (std::string text = load("DataConfigLevelInfo"); !text.empty())
        ReadDataConfigLevelInfo(text, dir + "DataConfigLevelInfo");
    else
        DataConfigLevelInfo = {};
    // Reset before reading, because the nested ifs below have no else: a missing shop file and one
    // that is not an object both leave these values in place.
    QuantityGemWinLevel = 0;
    DataConfigShop = {};
    if (std::string shop = load("DataConfigShop"); !shop.empty())
        if (std::optional<Json> root = ParseObject(shop, dir + "DataConfigShop")) {
            DataConfigShop = ReadDataConfigShop(shop, dir + "DataConfigShop");
            std::string bad;
            ReadField(*root, "QuantityGemWinLevel", QuantityGemWinLevel, false, bad);
            // A wrong type and a negative number share one message and both give 0, so a win
            // cannot take gems away.
            if (!bad.empty() || QuantityGemWinLevel < 0) {
                Report(dir + "DataConfigShop", "QuantityGemWinLevel is not a count of 0 or more; using 0");
                QuantityGemWinLevel = 0;
            }
        }
    std::string login = load("DataDailyLoginReward");
    DataConfigRewardLogin = login.empty() ? DataDailyLoginReward{}
                                          : ReadDataDailyLoginReward(login, dir + "DataDailyLoginReward");
    std::string def = load("DataEventDefault");
    DataEventDefault = def.empty() ? DataEventUI{} : ReadDataEventUI(def, dir + "DataEventDefault");
    std::string season = load("DataEventSeason");
    DataEventSeason = season.empty() ? DataEventUI{} : ReadDataEventUI(season, dir + "DataEventSeason");
    std::string rank = load("DataRankUser");
    // Only the players and date fields are filled here; DataRank.TimeStart keeps its default until
    // LoadDataDate is called on it.
    DataRank = rank.empty() ? ::DataRankUser{} : ::DataRankUser::Read(rank, dir + "DataRankUser");
    std::string diy = load("DataItemDIY");
    DataDIY = diy.empty() ? DataItemDIY{} : DataItemDIY::Read(diy, dir + "DataItemDIY");
}

void DataSystem::ReadDataLevelItem(std::string_view text, const std::string& source) {
    std::optional<Json> root = ParseObject(text, source);
    if (!root) {
        // The lists are emptied so that a failed reload does not leave the previous counts in use.
        for (auto* list : {&lstDataLevelNormal, &lstDataLevelCollect, &lstDataLevelClone, &lstDataLevelTest,
                           &lstDataLevelChallege, &lstDataLevelEndless})
            list->clear();
        return;
    }
    lstDataLevelNormal = ReadLevelItems(*root, "lstDataLevelNormal", source);
    lstDataLevelCollect = ReadLevelItems(*root, "lstDataLevelCollect", source);
    lstDataLevelClone = ReadLevelItems(*root, "lstDataLevelClone", source);
    lstDataLevelTest = ReadLevelItems(*root, "lstDataLevelTest", source);
    lstDataLevelChallege = ReadLevelItems(*root, "lstDataLevelChallege", source);
    lstDataLevelEndless = ReadLevelItems(*root, "lstDataLevelEndless", source);
}

void DataSystem::ReadDataConfigLevelInfo(std::string_view text, const std::string& source) {
    // Cleared before parsing, so the early return leaves empty lists. Pointers handed out earlier
    // by GetLevel or ListOf are invalid from here on.
    DataConfigLevelInfo = {};
    std::optional<Json> root = ParseObject(text, source);
    if (!root) return;
    DataConfigLevelInfo.lstLevelMain = ReadLevelShows(*root, "lstLevelMain", source);
    DataConfigLevelInfo.lstLevelKey = ReadLevelShows(*root, "lstLevelKey", source);
    DataConfigLevelInfo.lstLevelClone = ReadLevelShows(*root, "lstLevelClone", source);
    DataConfigLevelInfo.lstLevelTest = ReadLevelShows(*root, "lstLevelTest", source);
    DataConfigLevelInfo.lstLevelChallenge = ReadLevelShows(*root, "lstLevelChallenge", source);
    DataConfigLevelInfo.lstLevelEndless = ReadLevelShows(*root, "lstLevelEndless", source);
}

DataEventUI DataSystem::ReadDataEventUI(std::string_view text, const std::string& source) {
    DataEventUI theme;
    std::optional<Json> root = ParseObject(text, source);
    if (!root) return theme;
    // Only nameEvent is required. Any other absent member silently keeps its default, an empty
    // path or "#FFFFFF" for the outline colour, while one of the wrong type is named in the
    // warning.
    std::string bad;
    ReadField(*root, "nameEvent", theme.nameEvent, true, bad);
    ReadField(*root, "IconKhungNormal", theme.IconKhungNormal, false, bad);
    ReadField(*root, "IconKhungHardMode", theme.IconKhungHardMode, false, bad);
    ReadField(*root, "IconKhungCollectMode", theme.IconKhungCollectMode, false, bad);
    ReadField(*root, "TopTileKhung", theme.TopTileKhung, false, bad);
    ReadField(*root, "IconKhung2", theme.IconKhung2, false, bad);
    ReadField(*root, "IconKeyMode", theme.IconKeyMode, false, bad);
    ReadField(*root, "iconEventPasteButton", theme.iconEventPasteButton, false, bad);
    ReadField(*root, "BGLoading", theme.BGLoading, false, bad);
    ReadField(*root, "iconLoadingEvent", theme.iconLoadingEvent, false, bad);
    ReadField(*root, "iconLoadingEventBG", theme.iconLoadingEventBG, false, bad);
    ReadField(*root, "BannerEvent", theme.BannerEvent, false, bad);
    ReadField(*root, "ChestEvent", theme.ChestEvent, false, bad);
    ReadField(*root, "colorOutLineText", theme.colorOutLineText, false, bad);
    ReadField(*root, "musicBG", theme.musicBG, false, bad);
    if (!bad.empty()) Report(source, bad + " missing or not text; defaults used");
    return theme;
}

// --- Queries -------------------------------------------------------------------------------

const std::vector<DataLevelItem>* DataSystem::ItemListOf(EModeGamePlay mode) const {
    // Has to pair each ModeList value with the same family as DataConfigLevelInfo::ListOf, or a
    // level's item count and its lobby entry would come from different families.
    switch (ModeRules::Of(mode).list) {
        case ModeList::Main:
            return &lstDataLevelNormal;
        case ModeList::Collect:
            return &lstDataLevelCollect;
        case ModeList::Clone:
            return &lstDataLevelClone;
        case ModeList::Test:
            return &lstDataLevelTest;
        case ModeList::Challenge:
            return &lstDataLevelChallege;
        case ModeList::Endless:
            return &lstDataLevelEndless;
        case ModeList::None:
            break;
    }
    return nullptr;
}

int DataSystem::LevelModeCount(EModeGamePlay mode) const {
    // -1 means the mode has no count, while 0 means its list exists and is empty. Callers that
    // divide by the count or loop over it have to allow for both.
    if (!ModeRules::Of(mode).countedList) return -1;
    const auto* list = ItemListOf(mode);
    return list ? static_cast<int>(list->size()) : -1;
}

const DataLevelItem* DataSystem::FindItemLevelMode(EModeGamePlay mode, int index) const {
    const auto* list = ItemListOf(mode);
    if (!list) return nullptr;
    // For modes with itemsOfCurrentLevel the `index` argument is ignored and the level in the
    // current GameContext is used. The wrap comes after that choice, so it applies to either
    // source.
    const int wanted = MapIndexOf(
        mode, ModeRules::Of(mode).itemsOfCurrentLevel ? GameContext::Current().level.index : index);
    // Matched by indexLevel rather than by position, so the list may be in any order; if two
    // entries share an index, the first one counts.
    for (const auto& item : *list)
        if (item.indexLevel == wanted) return &item;
    return nullptr;
}

int DataSystem::MapIndexOf(EModeGamePlay mode, int index) const {
    if (!ModeRules::Of(mode).levelsWrap || index < 0) return index;
    const int count = LevelModeCount(mode);
    // With 30 levels, index 29 stays 29, 30 becomes 0 and 31 becomes 1. Without a positive count
    // the index passes through, which avoids a modulo by zero. DataConfigLevelInfo::GetLevel wraps
    // by the length of its own list, so the two lists need equal lengths for one index to name the
    // same level in both.
    return count > 0 ? index % count : index;
}

const DataLevelItem* DataSystem::GetItemLevelMode(EModeGamePlay mode, int index) const {
    // Falls back to the first main level's entry for an unknown level, so a non-null result does
    // not prove that the level exists; FindItemLevelMode tells the two apart. Null is left only
    // when the main list is empty.
    if (const DataLevelItem* item = FindItemLevelMode(mode, index)) return item;
    return lstDataLevelNormal.empty() ? nullptr : &lstDataLevelNormal.front();
}

const DataEventUI& DataSystem::GetEventCurrent() const {
    // EventOpen is asked on each call, so the theme can change between two calls. Without that
    // function the default theme applies.
    return EventOpen && EventOpen() ? DataEventSeason : DataEventDefault;
}

// --- Map templates -------------------------------------------------------------------------

std::string DataSystem::MapPath(EModeGamePlay mode, int index) {
    // Modes flagged mapsInMainFolder share one set of files: index 4 gives "MAP/MAIN/Map_4" for
    // each of them. The index is used as given, so wrapping is up to the caller, as GetMap does.
    const bool mainFolder = ModeRules::Of(mode).mapsInMainFolder;
    return "MAP/" + (mainFolder ? std::string("MAIN") : ModeName(mode)) + "/Map_" + std::to_string(index);
}

std::string DataSystem::MapPathDIY(EModeGamePlay mode, int index) {
    // Uses the mode's own folder even if ModeRules would send it to MAIN.
    return "MAP/" + ModeName(mode) + "/Map_" + std::to_string(index);
}

namespace {
// The loaded template, or null with the one line every rejected map gets: "map: <file>: <reason>"
// (the loader's own checks of a template that is an object say it the same way).
std::shared_ptr<MapTemplate> CheckedTemplate(const engine::ResourceRequest<MapTemplate>& request) {
    const std::string file = request.path + ".json";
    // Tested before the JSON is touched, since a failed load has no result to look into; the
    // reason then comes from the request.
    if (!request.result) {
        engine::Log::Warning("map", "{}: {}", file, request.error);
        return nullptr;
    }
    if (!request.result->json.is_object()) {
        engine::Log::Warning("map", "{}: the template is not a JSON object", file);
        return nullptr;
    }
    return request.result;
}
}  // namespace

void DataSystem::UnloadCurrentMap() {
    // With nothing held, the sweep for unused assets is skipped as well.
    if (!prefMap) return;
    // Our reference has to go before the sweep, because a template still held by prefMap is in
    // use. Anyone else holding the shared pointer keeps the template alive.
    prefMap.reset();
    engine::Resources::UnloadUnusedAssets();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to the callback could be dangling by the time the load is done.
engine::Routine DataSystem::GetMap(int index, EModeGamePlay mode,
                                   std::function<void(std::shared_ptr<MapTemplate>)> callback) {
    UnloadCurrentMap();
    // Numbers this load so that it can tell, after waiting, whether a newer one has started. If
    // load 1 is still waiting when load 2 begins, the counter stands at 2 and load 1 no longer
    // matches, whichever finishes first.
    const int serial = ++mapLoadSerial_;
    auto request = engine::Resources::LoadJsonAsync(MapPath(mode, MapIndexOf(mode, index)));
    while (!request->isDone) co_await engine::NextFrame();
    std::shared_ptr<MapTemplate> map = CheckedTemplate(*request);
    // Only the newest load sets prefMap, and a failed one sets it to null.
    if (serial == mapLoadSerial_) prefMap = map;
    // Called even for a load that has been overtaken, and with null when the template was
    // rejected, so the receiver has to check the pointer and whether it still wants this map.
    if (callback) callback(map);
}

engine::Routine DataSystem::GetMapDIY(int index, EModeGamePlay mode,
                                      std::function<void(std::shared_ptr<MapTemplate>)> callback) {
    // Opening a DIY map also gives up the ordinary map held in prefMap.
    UnloadCurrentMap();
    // Counted apart from GetMap's loads, so a DIY load and an ordinary one can overlap without
    // either cancelling the other's result.
    const int serial = ++mapDIYLoadSerial_;
    // The index is not wrapped here, unlike in GetMap, so it has to name an existing file.
    auto request = engine::Resources::LoadJsonAsync(MapPathDIY(mode, index));
    while (!request->isDone) co_await engine::NextFrame();
    std::shared_ptr<MapTemplate> map = CheckedTemplate(*request);
    if (serial == mapDIYLoadSerial_) prefMapDIY = map;
    if (callback) callback(map);
}
