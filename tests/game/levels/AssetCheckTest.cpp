// The shipped content as a whole: every level of every list builds through the map loader with
// the item count its list gives, every path the data names leads to a file, every SVG draws
// something, every name is safe as a file name and every designer table has the shape its
// readers expect (assets/data/README.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelsFixture.h"
#include "engine/backend/Codecs.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/core/GameManager.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;
using M = EModeGamePlay;

namespace {

// Built from the source folder given at compile time, so the checks do not depend on the folder
// the tests are started from.
const fs::path kAssets = fs::path(PEELWORKS_SOURCE_DIR) / "assets";

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened gives an empty text and no error; the callers notice it by what
    // they then fail to find in it.
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

json ReadJson(const fs::path& path) {
    // The last argument turns exceptions off. A missing or malformed file gives a discarded value,
    // for which is_object() is false, so one bad file becomes a failed check and does not stop the
    // run with an exception.
    return json::parse(ReadText(path), nullptr, false);
}

// Ties together the names under which one mode's levels appear in the folders and in the two
// tables. A new level list needs a row here to be covered by the checks that loop over kLists.
struct ModeList {
    M mode;
    const char* folder;  // under MAP/
    const char* items;   // in DataLevelItem.json
    const char* infos;   // in DataConfigLevelInfo.json
};
// MODE_HARD has no row, as it has no list of its own here; its saved pictures are checked along
// with the main list. The keys must match the data files letter for letter.
const ModeList kLists[] = {
    {M::MAIN, "MAIN", "lstDataLevelNormal", "lstLevelMain"},
    {M::MODE_COLLECT, "MODE_COLLECT", "lstDataLevelCollect", "lstLevelKey"},
    {M::MODE_CLONE_LEVEL, "MODE_CLONE_LEVEL", "lstDataLevelClone", "lstLevelClone"},
    {M::MODE_TEST, "MODE_TEST", "lstDataLevelTest", "lstLevelTest"},
    {M::MODE_CHALLENGE, "MODE_CHALLENGE", "lstDataLevelChallege", "lstLevelChallenge"},
    {M::MODE_ENDLESS, "MODE_ENDLESS", "lstDataLevelEndless", "lstLevelEndless"},
};

bool PictureExists(const std::string& path) {
    // The path is tested before it is looked up, and the data names it without an extension:
    // either an .svg or a .png will do.
    return engine::Resources::IsSafePath(path) && !engine::Resources::Locate(path, {".svg", ".png"}).empty();
}

// Collects what is wrong with a designer table, each with where it is.
class Shape {
  public:
    // Errors are gathered and the checks go on, so one run reports every problem in the tables.
    std::vector<std::string> errors;

    // The pointer returned points into o and is valid only while o lives. Null means that the
    // error is already noted, so callers need not report it again.
    const json* Member(const json& o, const std::string& key, const std::string& where) {
        // Must come before the o[key] below, because reading a missing key from a const object is
        // undefined in this JSON library.
        if (!o.is_object() || !o.contains(key)) {
            errors.push_back(where + ": \"" + key + "\" is missing");
            return nullptr;
        }
        return &o[key];
    }
    // A whole number of at least `min`.
    int Int(const json& o, const std::string& key, const std::string& where, int min = 0) {
        const json* v = Member(o, key, where);
        if (!v) return min;
        // The type is tested first, as get would throw on a text. 2.0 is refused too, since it is
        // stored as a floating-point number. The value is compared as long long, so a number too
        // large for int is not cut short before the comparison.
        if (!v->is_number_integer() || v->get<long long>() < min) {
            errors.push_back(where + ": \"" + key + "\" is not a whole number >= " + std::to_string(min));
            // Returning min lets the caller carry on with a value that is in range.
            return min;
        }
        return v->get<int>();
    }
    std::string Text(const json& o, const std::string& key, const std::string& where) {
        const json* v = Member(o, key, where);
        if (!v) return {};
        // An empty text counts as an error, so an empty result always means that something has
        // been noted.
        if (!v->is_string() || v->get<std::string>().empty()) {
            errors.push_back(where + ": \"" + key + "\" is not a text");
            return {};
        }
        return v->get<std::string>();
    }
    void Bool(const json& o, const std::string& key, const std::string& where) {
        const json* v = Member(o, key, where);
        if (v && !v->is_boolean()) errors.push_back(where + ": \"" + key + "\" is not true or false");
    }
    void Picture(const json& o, const std::string& key, const std::string& where) {
        const std::string path = Text(o, key, where);
        // An empty path was already reported by Text, so it is not reported a second time as a
        // picture that is not there.
        if (!path.empty() && !PictureExists(path))
            errors.push_back(where + ": \"" + key + "\" names \"" + path + "\", which is no picture");
    }
    // The entries of a list with at least `min` of them.
    const json& List(const json& o, const std::string& key, const std::string& where, size_t min = 1) {
        // Static, because the method returns a reference and this list has to outlive the call.
        static const json empty = json::array();
        const json* v = Member(o, key, where);
        if (!v) return empty;
        if (!v->is_array() || v->size() < min) {
            errors.push_back(where + ": \"" + key + "\" is not a list of at least " + std::to_string(min));
            // A list that is too short is still handed back, so its entries are checked as well;
            // anything that is not a list becomes the empty one. The reference points into o,
            // which the caller must keep alive.
            return v->is_array() ? *v : empty;
        }
        return *v;
    }
    // A list whose entries' `key` run 0, 1, 2, ... in order.
    void Numbered(const json& list, const std::string& key, const std::string& where) {
        // Indexes 0, 2 give an error for the second entry, whose position is 1. A number that is
        // missing reads as 0, so past the first entry it is reported both as missing and as out of
        // place.
        for (size_t i = 0; i < list.size(); ++i)
            if (Int(list[i], key, where + "[" + std::to_string(i) + "]") != static_cast<int>(i))
                errors.push_back(where + "[" + std::to_string(i) + "]: \"" + key + "\" is not its position");
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class AssetCheck : public levels_test::LevelsFixture {
  protected:
    void SetUp() override {
        LevelsFixture::SetUp();
        // Done after the base SetUp, so that the shipped assets are the root the tests end up
        // with.
        engine::Resources::SetRoot(kAssets.string());
        levels = ReadJson(kAssets / "data" / "DataLevelItem.json");
        infos = ReadJson(kAssets / "data" / "DataConfigLevelInfo.json");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can index
        // both tables without checking them again.
        ASSERT_TRUE(levels.is_object());
        ASSERT_TRUE(infos.is_object());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the resources go first, then what the base fixture
        // made.
        engine::Resources::Clear();
        LevelsFixture::TearDown();
    }

    // Every map template of the lists and of the DIY backgrounds, with its count (-1: DIY).
    std::vector<std::pair<std::string, int>> Maps() const {
        std::vector<std::pair<std::string, int>> out;
        // The path comes from the entry's own indexLevel and not from its position: indexLevel 3
        // in the main list gives MAP/MAIN/Map_3. An entry without the number gives Map_-1, which
        // leads to no template and fails in the test that builds the maps.
        for (const ModeList& l : kLists)
            for (const json& e : levels.value(l.items, json::array()))
                out.push_back(
                    {std::string("MAP/") + l.folder + "/Map_" + std::to_string(e.value("indexLevel", -1)),
                     e.value("countLevel", -1)});
        // The DIY backgrounds are found by counting up from 0 until a file is missing, so their
        // numbers must run without a gap for all of them to be checked.
        for (int i = 0; fs::exists(kAssets / "MAP" / "MODE_DIY" / ("Map_" + std::to_string(i) + ".json"));
             ++i)
            out.push_back({"MAP/MODE_DIY/Map_" + std::to_string(i), -1});
        return out;
    }

    json levels, infos;
};

// --- Maps ---------------------------------------------------------------------------------

TEST_F(AssetCheck, EveryMapOfEveryListBuildsWithTheCountItsListGives) {
    for (const auto& [path, count] : Maps()) {
        SCOPED_TRACE(path);
        const json tmpl = ReadJson(kAssets / (path + ".json"));
        ASSERT_TRUE(tmpl.is_object());
        // The sign of the count picks the rules: a list level is checked and built as a level, and
        // -1 as a DIY background.
        const auto kind = count >= 0 ? MapLoader::Kind::Level : MapLoader::Kind::DiyBackground;
        // An empty text means that the template passed; otherwise the text says what is wrong and
        // appears in the failure.
        EXPECT_EQ(MapLoader::Check(tmpl, kind), "");
        // Indexes 0 .. n-1, each once.
        std::vector<int> indexes;
        for (const json& item : tmpl["items"]) indexes.push_back(item.value("index", -1));
        std::sort(indexes.begin(), indexes.end());
        // After sorting, each index must equal its position, which rules out gaps and repeats at
        // once: 0, 1, 1 fails at position 2. An item without an index reads as -1, sorts to the
        // front and fails at position 0.
        for (size_t i = 0; i < indexes.size(); ++i) ASSERT_EQ(indexes[i], static_cast<int>(i));
        if (count >= 0) {
            EXPECT_EQ(static_cast<int>(indexes.size()), count);
        }

        // Complaints go to the error stream, so it has to stay empty for a template to count as
        // built without trouble.
        testing::internal::CaptureStderr();
        Map* map = MapLoader::Build(tmpl, path + ".json", nullptr, kind);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->lstItem.size(), indexes.size());
        EXPECT_NE(map->itemBGMap, nullptr);
        // The map is removed before the next one is built. Destroy only marks it, the flush
        // carries that out, and only then are its pictures unused and free to be unloaded; in
        // another order they would pile up over the loop.
        engine::Destroy(map->gameObject());
        engine::World::FlushDestroyed();
        engine::Resources::UnloadUnusedAssets();
    }
}

// The catalogue reads without a complaint and its lists agree with each other and the maps.
TEST_F(AssetCheck, EveryLevelListAgreesWithItsLobbyEntriesAndMaps) {
    testing::internal::CaptureStderr();
    // Reads the tables through the game's own reader, so the counts below are the ones the game
    // works with and not just the sizes in the file.
    data->LoadDesignerData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const ModeList& l : kLists) {
        SCOPED_TRACE(l.folder);
        const int n = data->LevelModeCount(l.mode);
        EXPECT_GT(n, 0);
        // The levels and their lobby entries are stored in two files and matched by position, so
        // their lengths must be equal.
        EXPECT_EQ(static_cast<int>(infos[l.infos].size()), n);
        for (int i = 0; i < n; ++i) {
            // Both the raw list and the entry the game looks up must carry their own position as
            // index.
            EXPECT_EQ(levels[l.items][i].value("indexLevel", -1), i);
            EXPECT_EQ(data->DataConfigLevelInfo.GetLevel(l.mode, i)->index, i);
        }
        // Numbers start at 0, so n is the first one the list does not use. A file with that number
        // would be a level that was drawn but never listed.
        EXPECT_FALSE(fs::exists(kAssets / "MAP" / l.folder / ("Map_" + std::to_string(n) + ".json")))
            << "a map template beyond the list";
    }
}

// --- Files --------------------------------------------------------------------------------

TEST_F(AssetCheck, EveryPathTheDataNamesLeadsToAFile) {
    std::vector<std::string> missing;
    // Notes a missing picture and goes on, so that the whole set is reported together at the end.
    auto picture = [&missing](const std::string& path, const std::string& where) {
        if (!PictureExists(path)) missing.push_back(where + ": " + path);
    };
    // Art in the map templates, wherever it is named.
    static const std::set<std::string> kArtKeys = {"IconFull",        "IconMono", "IconMonoClone",
                                                   "IconFullOutline", "sprite",   "closeIcon"};
    // Held in a std::function because the lambda calls itself, which it could not do through an
    // auto variable.
    std::function<void(const json&, const std::string&)> walk = [&](const json& v, const std::string& where) {
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (kArtKeys.count(it.key()) && it->is_string()) picture(it->get<std::string>(), where);
                // Goes down into every value, whatever its key, so art nested at any depth is
                // found. A plain text or number ends the descent, being neither an object nor a
                // list.
                walk(*it, where);
            }
        } else if (v.is_array()) {
            for (const json& e : v) walk(e, where);
        }
    };
    for (const auto& [path, count] : Maps()) walk(ReadJson(kAssets / (path + ".json")), path);

    // Lobby pictures, and the finished pictures where the game saves them from (clone and
    // endless levels save the main level's of the same number).
    for (const ModeList& l : kLists) {
        const json& list = infos[l.infos];
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = std::string(l.infos) + "[" + std::to_string(i) + "]";
            picture(list[i].value("imageMapMono", ""), where);
            picture(list[i].value("imageMapFull", ""), where);
            // Entry 2 of the main list needs "DOWNLOAD/MAIN/Map 2" and "DOWNLOAD/MODE_HARD/Map 2",
            // entry 2 of the clone list needs only the one under MAIN, and a collection entry
            // needs the one in its own folder.
            std::vector<std::string> folders = {l.folder};
            if (l.mode == M::MAIN) folders.push_back("MODE_HARD");
            if (l.mode == M::MODE_CLONE_LEVEL || l.mode == M::MODE_ENDLESS) folders = {"MAIN"};
            for (const std::string& f : folders) {
                const std::string download = "DOWNLOAD/" + f + "/Map " + std::to_string(i);
                // Only .png is accepted here, unlike the other pictures, which may also be .svg.
                if (engine::Resources::Locate(download, {".png"}).empty())
                    missing.push_back(where + ": " + download);
            }
        }
    }
    // Themes, shop icons, DIY art.
    for (const char* file : {"DataEventDefault", "DataEventSeason"}) {
        const json theme = ReadJson(kAssets / "data" / (std::string(file) + ".json"));
        for (auto it = theme.begin(); it != theme.end(); ++it) {
            // These two values are plain text and not paths. Every other key except the music is
            // taken as a picture, so a new theme setting that names no file has to be added here.
            if (it.key() == "nameEvent" || it.key() == "colorOutLineText") continue;
            if (it.key() == "musicBG") {
                // Music is looked up with the sound extensions; as a picture it would never be
                // found.
                if (engine::Resources::Locate(it->get<std::string>(), {".wav", ".ogg"}).empty())
                    missing.push_back(std::string(file) + ": " + it->get<std::string>());
                continue;
            }
            picture(it->get<std::string>(), file);
        }
    }
    const json shop = ReadJson(kAssets / "data" / "DataConfigShop.json");
    for (const char* icon : {"IconHintGlass", "IconHintDirection", "IconKey", "IconGift", "IconGem"})
        picture(shop.value(icon, ""), std::string("DataConfigShop ") + icon);
    const json diy = ReadJson(kAssets / "data" / "DataItemDIY.json");
    for (const json& item : diy.value("DictItem", json::array())) picture(item.value("Icon", ""), "DictItem");
    for (const json& bg : diy.value("DictBG", json::array())) {
        picture(bg.value("Icon", ""), "DictBG");
        // A DIY background names its map template as well as its icon, and the template must be a
        // .json file.
        if (engine::Resources::Locate(bg.value("Map", ""), {".json"}).empty())
            missing.push_back("DictBG: " + bg.value("Map", ""));
    }
    EXPECT_TRUE(missing.empty()) << Joined(missing);
}

TEST_F(AssetCheck, EveryShippedSvgDrawsSomething) {
    std::vector<std::string> bad;
    int checked = 0;
    for (const char* folder : {"stickers", "backgrounds", "THEME", "MAP"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            // Other file types are passed over and not counted, so the total below is a number of
            // .svg files.
            if (entry.path().extension() != ".svg") continue;
            ++checked;
            std::string error;
            const engine::Image img = engine::RasterizeSvg(ReadText(entry.path()), 0, 64, &error);
            bool drawn = false;
            // Each pixel takes four bytes with its opacity last, so the loop looks at bytes 3, 7,
            // 11 and so on, and stops at the first one above 0. An image with no pixels, or one
            // that is fully transparent, counts as not drawn.
            for (size_t i = 3; i < img.pixels.size() && !drawn; i += 4) drawn = img.pixels[i] > 0;
            if (!drawn) bad.push_back(fs::relative(entry.path(), kAssets).string() + " " + error);
        }
    }
    // Guards against a check that passes because it found too little: with folders emptied or
    // moved, the list of bad files would be empty as well.
    EXPECT_GT(checked, 125);
    EXPECT_TRUE(bad.empty()) << Joined(bad);
}

// A name is the file name of a saved picture: plain words, the same after the save's own
// cleaning, and not shared with another level of its list.
TEST_F(AssetCheck, EveryNameIsASafeFileName) {
    auto plain = [](const std::string& name) {
        // The test for an empty name comes first, since front() and back() are undefined on an
        // empty text. The limit of 40 is well under the 120 bytes at which SafeFileName cuts.
        if (name.empty() || name.size() > 40 || name.front() == ' ' || name.back() == ' ') return false;
        return std::all_of(name.begin(), name.end(),
                           [](unsigned char c) { return std::isalnum(c) || c == ' '; });
    };
    std::vector<std::string> bad;
    auto check = [&](const json& list, const char* key, const std::string& where) {
        // Made anew for each list, so two lists may share a name but one list may not repeat it.
        std::set<std::string> seen;
        for (const json& e : list) {
            const std::string name = e.value(key, "");
            // insert gives false in second when the name is already there. As the conditions run
            // from left to right, only names that passed the first two are remembered.
            if (!plain(name) || GameManager::SafeFileName(name) != name || !seen.insert(name).second)
                bad.push_back(where + ": \"" + name + "\"");
        }
    };
    for (const ModeList& l : kLists) check(infos[l.infos], "name", l.infos);
    const json diy = ReadJson(kAssets / "data" / "DataItemDIY.json");
    // The DIY table spells its key "Name", while the level infos use "name". With the wrong
    // spelling every name would read as empty and be reported.
    check(diy.value("DictItem", json::array()), "Name", "DictItem");
    check(diy.value("DictBG", json::array()), "Name", "DictBG");
    EXPECT_TRUE(bad.empty()) << Joined(bad);
}

// --- Tables -------------------------------------------------------------------------------

TEST_F(AssetCheck, EveryTableHasTheShapeItsReadersExpect) {
    Shape s;
    auto pack = [&s](const json& p, const std::string& where, std::initializer_list<const char*> keys) {
        int total = 0;
        // Int turns a missing or negative amount into 0, so amounts cannot cancel each other out:
        // the total is 0 only when none of them is a valid positive number.
        for (const char* k : keys) total += s.Int(p, k, where);
        if (total == 0) s.errors.push_back(where + ": gives nothing");
    };

    const json shop = ReadJson(kAssets / "data" / "DataConfigShop.json");
    for (const char* table : {"PackOpenChest", "PackOpenChestLowRate"}) {
        const json& list = s.List(shop, table, "DataConfigShop");
        s.Numbered(list, "index", table);
        for (size_t i = 0; i < list.size(); ++i)
            pack(list[i], std::string(table) + "[" + std::to_string(i) + "]",
                 {"HintGlass", "HintDirection", "QuantityKey", "QuantityGem"});
    }
    for (const char* icon : {"IconHintGlass", "IconHintDirection", "IconKey", "IconGift", "IconGem"})
        s.Picture(shop, icon, "DataConfigShop");
    // The minimum of 1 means that a win must pay something, whereas the amounts inside a pack may
    // be 0.
    s.Int(shop, "QuantityGemWinLevel", "DataConfigShop", 1);

    const json login = ReadJson(kAssets / "data" / "DataDailyLoginReward.json");
    const json& days = s.List(login, "lstReward", "DataDailyLoginReward", 7);
    // List only sets a lower limit, so this line is what refuses an eighth day.
    EXPECT_EQ(days.size(), 7u);
    s.Numbered(days, "indexDay", "lstReward");
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string where = "lstReward[" + std::to_string(i) + "]";
        // If packReward is missing, Member has already noted it and there is nothing to add up.
        if (const json* p = s.Member(days[i], "packReward", where))
            pack(*p, where + " packReward",
                 {"QuantityGlass", "QuantityDirection", "QuantityKey", "QuantityGem"});
    }
    const json& ladder = s.List(login, "questFindItem", "DataDailyLoginReward", 2);
    int last = 0;
    for (size_t i = 0; i < ladder.size(); ++i) {
        const int q = s.Int(ladder[i], "quantityItem", "questFindItem[" + std::to_string(i) + "]", 1);
        // Each rung must be higher than the one before it, so 5 followed by 5 is an error. last
        // starts at 0 and Int gives at least 1, so the first rung passes this test.
        if (q <= last) s.errors.push_back("questFindItem: the rungs do not rise");
        last = q;
    }

    const json rank = ReadJson(kAssets / "data" / "DataRankUser.json");
    std::set<int> ids;
    const json& users = s.List(rank, "lstUser", "DataRankUser", 10);
    for (size_t i = 0; i < users.size(); ++i) {
        const std::string where = "lstUser[" + std::to_string(i) + "]";
        // insert reports whether the number was new. An IDUser that is missing reads as 1, so it
        // can also be reported as a repeat of the real 1.
        if (!ids.insert(s.Int(users[i], "IDUser", where, 1)).second)
            s.errors.push_back(where + ": IDUser twice");
        s.Text(users[i], "Name", where);
        s.Int(users[i], "Point", where, 1);
        // May be 0, unlike Point, which has to be at least 1.
        s.Int(users[i], "PointRandom", where);
    }
    // The shipped board counts from each event's start: a fixed start moment ages the board.
    for (const char* member : {"y", "m", "d", "hour", "minute", "second"})
        if (rank.contains(member))
            s.errors.push_back(std::string("DataRankUser: ") + member +
                               ": the board's times would grow from a fixed date, not the event's start");

    const json diy = ReadJson(kAssets / "data" / "DataItemDIY.json");
    const json& stickers = s.List(diy, "DictItem", "DataItemDIY", 24);
    s.Numbered(stickers, "ID", "DictItem");
    for (size_t i = 0; i < stickers.size(); ++i) {
        s.Text(stickers[i], "Name", "DictItem");
        s.Picture(stickers[i], "Icon", "DictItem");
    }
    const json& bgs = s.List(diy, "DictBG", "DataItemDIY", 4);
    s.Numbered(bgs, "ID", "DictBG");
    for (size_t i = 0; i < bgs.size(); ++i) {
        s.Text(bgs[i], "Name", "DictBG");
        s.Picture(bgs[i], "Icon", "DictBG");
        // 0 is allowed, so a background may cost no gems.
        s.Int(bgs[i], "GemUnlock", "DictBG");
    }

    // The catalogue's own tables, through its readers.
    for (const char* file : {"DataEventDefault", "DataEventSeason"}) {
        const json theme = ReadJson(kAssets / "data" / (std::string(file) + ".json"));
        for (auto it = theme.begin(); it != theme.end(); ++it)
            if (!it->is_string())
                s.errors.push_back(std::string(file) + ": \"" + it.key() + "\" is not a text");
        testing::internal::CaptureStderr();
        // The same file goes through the game's reader too, which must accept it without a
        // complaint; the loop above only shows that the values are texts.
        const DataEventUI ui =
            DataSystem::ReadDataEventUI(ReadText(kAssets / "data" / (std::string(file) + ".json")), file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_FALSE(ui.nameEvent.empty()) << file;
    }
    for (const ModeList& l : kLists) {
        const json& list = infos[l.infos];
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = std::string(l.infos) + "[" + std::to_string(i) + "]";
            // Only the shape of the fields is tested here. That the index matches the position is
            // covered by the test that compares the lists with the maps.
            s.Int(list[i], "index", where);
            s.Text(list[i], "name", where);
            s.Bool(list[i], "UnlockByAds", where);
            s.Int(list[i], "requireUnlock", where);
            s.Bool(list[i], "isEventMap", where);
        }
    }
    // The one place where the gathered errors fail the test, so every check that uses s has to
    // come before it.
    EXPECT_TRUE(s.errors.empty()) << Joined(s.errors);
}

// What the modes are built around: a long main run with a gentle first level, key- and
// ad-opened collection levels with seasonal ones, a challenge for every weekday, one big
// endless map, and every idle animation somewhere.
TEST_F(AssetCheck, TheContentCoversWhatEachModeNeeds) {
    // An entry without a count reads as 0, which passes the upper limits but fails each lower one.
    auto count = [this](const char* list, size_t i) { return levels[list][i].value("countLevel", 0); };
    const json& main = levels["lstDataLevelNormal"];
    // Fatal, because the checks after it index into the list and rely on its entries being there.
    ASSERT_GE(main.size(), 12u);
    EXPECT_LE(count("lstDataLevelNormal", 0), 6);
    // Starts at 1 because the first level has its own limit of 6 items, below the 10 asked of the
    // others.
    for (size_t i = 1; i < main.size(); ++i) {
        EXPECT_GE(count("lstDataLevelNormal", i), 10) << i;
        EXPECT_LE(count("lstDataLevelNormal", i), 25) << i;
    }
    const json& keys = infos["lstLevelKey"];
    EXPECT_GE(keys.size(), 6u);
    // The parameter is auto so that lambdas of different types can be passed in; the result is the
    // number of entries that match.
    auto has = [&keys](auto pred) { return std::count_if(keys.begin(), keys.end(), pred); };
    EXPECT_GE(has([](const json& k) { return k.value("UnlockByAds", false); }), 1);
    // Counts only entries that are not opened by ads and do ask for something, so a level that is
    // open from the start does not pass as a key level.
    EXPECT_GE(
        has([](const json& k) { return !k.value("UnlockByAds", false) && k.value("requireUnlock", 0) > 0; }),
        1);
    EXPECT_GE(has([](const json& k) { return k.value("isEventMap", false); }), 2);
    EXPECT_GE(levels["lstDataLevelClone"].size(), 3u);
    EXPECT_EQ(levels["lstDataLevelTest"].size(), 2u);
    EXPECT_GE(levels["lstDataLevelChallege"].size(), 7u);
    // There must be exactly one endless map, and the check is fatal because the next line reads
    // entry 0.
    ASSERT_EQ(levels["lstDataLevelEndless"].size(), 1u);
    EXPECT_GE(count("lstDataLevelEndless", 0), 60);

    std::set<std::string> anims;
    int gifts = 0, giftIcons = 0, popups = 0;
    for (size_t i = 0; i < main.size(); ++i) {
        const json tmpl = ReadJson(kAssets / "MAP" / "MAIN" / ("Map_" + std::to_string(i) + ".json"));
        popups += static_cast<int>(tmpl.value("popups", json::array()).size());
        for (const json& item : tmpl["items"]) {
            // An item without the field counts as "None". The set keeps each name once, however
            // many items use it.
            anims.insert(item.value("TypeAnim", "None"));
            // A bool adds 1 or 0, so this counts the items with a gift over the whole main run and
            // not for each level.
            gifts += item.value("ContainGift", false);
            giftIcons += item.value("inIcon", false);
            EXPECT_TRUE(item.contains("colorHardMode"));  // the hard mode's silhouette tint
        }
    }
    // Exactly ten different names: an animation that no item uses makes it nine, and a misspelt
    // one used beside the right ones makes it eleven.
    EXPECT_EQ(anims.size(), 10u);
    EXPECT_GE(gifts, 2);
    EXPECT_GE(giftIcons, 1);
    EXPECT_GE(popups, 2);
}

}  // namespace
