// Renders every level's pictures through the game itself: each map template is built by the
// game's MapLoader on a headless device, shown as finished (every sticker found, the win
// decorations out) and drawn into an offscreen target. Writes
//   DOWNLOAD/<MODE>/Map <i>.png          the finished picture (512 px wide), where the game
//                                        saves it from (hard levels save the main one)
//   LOBBY/<MODE>/Map_<i>_full.png        the lobby's coloured level image (256 px wide)
//   LOBBY/<MODE>/Map_<i>_mono.png        the same in pale greys, for a level not yet cleared
// (the DIY backgrounds get only the lobby images)
// and, on request, the alpha bounds of every sticker (for the level composer) and review
// renders of the play state (silhouettes and numbers) at the widest and the closest zoom.
//
//   render_pictures [--assets DIR] [--out DIR] [--only MODE[/INDEX]] [--bounds FILE] [--qa DIR]
//   render_pictures --raster FILE.svg OUT.png      (one picture, 256 px high, to look at)

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/Backend.h"
#include "engine/backend/Codecs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/FinishedPicture.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PopupBonusItem.h"

namespace fs = std::filesystem;
using engine::Image;
using nlohmann::json;

namespace {

constexpr int kPictureWidth = 512;
constexpr int kLobbyWidth = 256;
constexpr int kSupersample = 4;  // drawn this many times larger, then averaged down

struct ModeList {
    const char* list;    // in data/DataLevelItem.json
    const char* folder;  // under MAP/ and LOBBY/
    // The folders under DOWNLOAD/ the game saves this list's pictures from: hard, clone,
    // random-map and endless levels save from MAIN's, so they have none. Clone levels are not
    // listed at all: their lobby entries show the main levels' pictures.
    std::vector<const char*> downloads;
};
const ModeList kModes[] = {
    {"lstDataLevelNormal", "MAIN", {"MAIN"}},
    {"lstDataLevelCollect", "MODE_COLLECT", {"MODE_COLLECT"}},
    {"lstDataLevelTest", "MODE_TEST", {"MODE_TEST"}},
    {"lstDataLevelChallege", "MODE_CHALLENGE", {"MODE_CHALLENGE"}},
    {"lstDataLevelEndless", "MODE_ENDLESS", {}},
};

bool ReadJson(const fs::path& path, json& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = json::parse(ss.str(), nullptr, false);
    return !out.is_discarded();
}

// Averages `factor` x `factor` blocks (alpha-weighted colour).
Image Downsample(const Image& src, int factor) {
    Image out(src.width / factor, src.height / factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            double c[3] = {0, 0, 0}, a = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p = src.At(x * factor + dx, y * factor + dy);
                    for (int k = 0; k < 3; ++k) c[k] += p[k] * (p[3] / 255.0);
                    a += p[3] / 255.0;
                }
            uint8_t* o = out.At(x, y);
            for (int k = 0; k < 3; ++k) o[k] = a > 0 ? static_cast<uint8_t>(std::lround(c[k] / a)) : 0;
            o[3] = static_cast<uint8_t>(std::lround(255 * a / (factor * factor)));
        }
    }
    return out;
}

void SetActive(engine::Renderer* r, bool on) {
    if (r) r->gameObject()->SetActive(on);
}

// The finished look (every sticker in colour, as the game saves it) or the play look at level
// start (silhouettes, numbers, the background washed out).
void ShowState(Map& map, bool finished) {
    if (finished) {
        FinishedPicture::ShowFinished(map);
        return;
    }
    for (ItemInMap* item : map.lstItem) {
        SetActive(item->IconFull, finished);
        SetActive(item->IconMono, !finished);
        SetActive(item->IconMonoClone, false);
        SetActive(item->Number, !finished);
    }
    if (map.itemBGMap) {
        SetActive(map.itemBGMap->IconFull, finished);
        SetActive(map.itemBGMap->IconMono, !finished);
    }
    for (engine::GameObject* go : map.lstBGShowOnWin) go->SetActive(finished);
    for (engine::GameObject* go : map.lstBGShowOffWin) go->SetActive(!finished);
}

struct View {
    engine::Vec2 center;
    float halfHeight;
};

Image RenderView(engine::RenderDevice& device, engine::Camera* camera, const View& view, int width,
                 int height) {
    camera->transform().localPosition = view.center;
    camera->orthographicSize = view.halfHeight;
    return engine::RenderTexture::Capture(device, width, height, {camera});
}

class Renderer {
  public:
    Renderer(engine::RenderDevice& device, fs::path assets, fs::path out, fs::path qa)
        : device_(device), assets_(std::move(assets)), out_(std::move(out)), qa_(std::move(qa)) {
        // Every picture at the closest zoom's density, as the review tiles show them (the game
        // itself rasterises for the zoom of the view).
        MapLoader::SetFixedDensity(MapLoader::kPixelsPerUnitClosest);
        engine::GameObject* go = engine::GameObject::Create("Picture Camera");
        camera_ = go->AddComponent<engine::Camera>();
        camera_->cullingMask = engine::Layers::Mask(engine::Layers::Map);
        camera_->clearColor = true;
        camera_->backgroundColor = {1, 1, 1, 1};
    }

    // False when the map does not build.
    // `downloads`: the DOWNLOAD/ folders that get the finished picture.
    bool Level(const std::string& folder, int index, const std::vector<const char*>& downloads,
               MapLoader::Kind kind = MapLoader::Kind::Level) {
        const std::string source = "MAP/" + folder + "/Map_" + std::to_string(index) + ".json";
        json tmpl;
        if (!ReadJson(assets_ / source, tmpl)) {
            std::fprintf(stderr, "render_pictures: %s cannot be read\n", source.c_str());
            return false;
        }
        Map* map = MapLoader::Build(tmpl, source, nullptr, kind);
        if (!map) return false;
        if (engine::Transform* popups = map->transform().Find("Popups"))
            popups->gameObject()->SetActive(false);
        const engine::Vec2 lo = map->LeftDownPos->position(), hi = map->UpRightPos->position();
        const View whole{(lo + hi) * 0.5f, (hi.y - lo.y) * 0.5f};
        const float aspect = (hi.x - lo.x) / (hi.y - lo.y);

        ShowState(*map, true);
        const int w = kPictureWidth * kSupersample,
                  h = static_cast<int>(std::lround(w / aspect / kSupersample)) * kSupersample;
        const Image big = RenderView(device_, camera_, whole, w, h);
        bool ok = !big.empty();
        if (ok) {
            const Image picture = Downsample(big, kSupersample);
            const Image lobby = Downsample(big, kSupersample * kPictureWidth / kLobbyWidth);
            for (const char* d : downloads)
                ok = ok && Save(out_ / "DOWNLOAD" / d / ("Map " + std::to_string(index) + ".png"), picture);
            ok = ok &&
                 Save(out_ / "LOBBY" / folder / ("Map_" + std::to_string(index) + "_full.png"), lobby) &&
                 Save(out_ / "LOBBY" / folder / ("Map_" + std::to_string(index) + "_mono.png"),
                      MapLoader::WashedImage(lobby));
        }
        if (ok && !qa_.empty()) {
            ShowState(*map, false);
            const std::string stem = folder + "_" + std::to_string(index);
            // The widest zoom: the whole map on a landscape review sheet.
            ok = Save(
                qa_ / (stem + "_widest.png"),
                Downsample(RenderView(device_, camera_, whole, 2400, static_cast<int>(2400 / aspect)), 2));
            // The closest zoom: 120 pixels per world unit, in tiles of two phone screens side by
            // side (9 x 8 units) covering the map.
            const float tw = 9, th = 8;
            const int cols = static_cast<int>(std::ceil((hi.x - lo.x) / tw)),
                      rows = static_cast<int>(std::ceil((hi.y - lo.y) / th));
            for (int r = 0; ok && r < rows; ++r)
                for (int c = 0; ok && c < cols; ++c) {
                    const engine::Vec2 at{std::min(lo.x + tw * (c + 0.5f), hi.x - tw * 0.5f),
                                          std::max(hi.y - th * (r + 0.5f), lo.y + th * 0.5f)};
                    const std::string tile =
                        stem + "_closest_" + std::to_string(r) + "_" + std::to_string(c) + ".png";
                    ok =
                        Save(qa_ / tile, RenderView(device_, camera_, View{at, th * 0.5f},
                                                    static_cast<int>(tw * MapLoader::kPixelsPerUnitClosest),
                                                    static_cast<int>(th * MapLoader::kPixelsPerUnitClosest)));
                }
        }
        if (ok && !qa_.empty()) {
            // Each bonus popup as it opens, at the widest zoom's size.
            if (engine::Transform* popups = map->transform().Find("Popups"))
                popups->gameObject()->SetActive(true);
            for (PopupBonusItem* popup : map->lstPopup) {
                for (PopupBonusItem* other : map->lstPopup) other->gameObject()->SetActive(other == popup);
                popup->transform().localPosition = {0, 0};
                camera_->cullingMask = engine::Layers::Mask(engine::Layers::Popup);
                ok = ok && Save(qa_ / (folder + "_" + std::to_string(index) + "_popup_" +
                                       std::to_string(popup->indexBonusPopup) + ".png"),
                                RenderView(device_, camera_, View{{0, 1.8f}, 4}, 1200, 960));
                camera_->cullingMask = engine::Layers::Mask(engine::Layers::Map);
            }
        }
        engine::Destroy(map->gameObject());
        engine::World::FlushDestroyed();
        engine::Resources::UnloadUnusedAssets();
        return ok;
    }

  private:
    static bool Save(const fs::path& path, const Image& image) {
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        std::string error;
        if (image.empty() ||
            !engine::Platform::WritePNG(path.string(), image, engine::Platform::PngChannels::RGBA, &error)) {
            std::fprintf(stderr, "render_pictures: %s: %s\n", path.string().c_str(),
                         error.empty() ? "nothing drawn" : error.c_str());
            return false;
        }
        return true;
    }

    engine::RenderDevice& device_;
    fs::path assets_, out_, qa_;
    engine::Camera* camera_ = nullptr;
};

// The box around each sticker's opaque pixels, as fractions of its 256x256 view box (x right,
// y down), and its mean colour: what the composer spaces and tints stickers by.
bool WriteBounds(const fs::path& assets, const fs::path& file) {
    json catalog;
    if (!ReadJson(assets / "stickers" / "catalog.json", catalog) || !catalog.contains("stickers")) {
        std::fprintf(stderr, "render_pictures: stickers/catalog.json cannot be read\n");
        return false;
    }
    constexpr int kSize = 256;
    json out = json::object();
    for (const json& s : catalog["stickers"]) {
        const std::string name = s.value("name", "");
        std::ifstream in(assets / "stickers" / (name + ".svg"));
        std::stringstream ss;
        ss << in.rdbuf();
        const Image img = engine::RasterizeSvg(ss.str(), kSize, kSize);
        int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
        double sum[3] = {0, 0, 0}, weight = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.At(x, y);
                if (p[3] <= 24) continue;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                for (int k = 0; k < 3; ++k) sum[k] += p[k] * (p[3] / 255.0);
                weight += p[3] / 255.0;
            }
        if (x1 < 0) {
            std::fprintf(stderr, "render_pictures: sticker %s draws nothing\n", name.c_str());
            return false;
        }
        auto frac = [](int v) { return std::round(v * 1000.0 / kSize) / 1000.0; };
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02X%02X%02X", static_cast<int>(std::lround(sum[0] / weight)),
                      static_cast<int>(std::lround(sum[1] / weight)),
                      static_cast<int>(std::lround(sum[2] / weight)));
        // The box and the mean colour of the sticker.
        out[name] = {{"box", {frac(x0), frac(y0), frac(x1 + 1), frac(y1 + 1)}}, {"colour", colour}};
    }
    std::ofstream f(file);
    f << out.dump(1) << "\n";
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = PEELWORKS_ASSET_DIR, out, qa, bounds;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--assets" && hasValue)
            assets = argv[++i];
        else if (a == "--out" && hasValue)
            out = argv[++i];
        else if (a == "--qa" && hasValue)
            qa = argv[++i];
        else if (a == "--bounds" && hasValue)
            bounds = argv[++i];
        else if (a == "--only" && hasValue)
            only = argv[++i];
        else if (a == "--raster" && i + 2 < argc) {
            // Review aid: one SVG to a PNG, 256 pixels high.
            std::ifstream in(argv[i + 1]);
            std::stringstream ss;
            ss << in.rdbuf();
            std::string error;
            const Image img = engine::RasterizeSvg(ss.str(), 0, 256, &error);
            if (img.empty() ||
                !engine::Platform::WritePNG(argv[i + 2], img, engine::Platform::PngChannels::RGBA, &error)) {
                std::fprintf(stderr, "render_pictures: %s: %s\n", argv[i + 1], error.c_str());
                return 1;
            }
            return 0;
        } else {
            std::fprintf(stderr,
                         "usage: render_pictures [--assets DIR] [--out DIR] [--only MODE[/INDEX]] "
                         "[--bounds FILE] [--qa DIR] | --raster FILE.svg OUT.png\n");
            return 2;
        }
    }
    if (out.empty()) out = assets;
    if (!bounds.empty()) return WriteBounds(assets, bounds) ? 0 : 1;

    json levels;
    if (!ReadJson(assets / "data" / "DataLevelItem.json", levels)) {
        std::fprintf(stderr, "render_pictures: data/DataLevelItem.json cannot be read\n");
        return 1;
    }
    engine::BackendConfig config;
    config.headless = true;
    config.width = 64;
    config.height = 64;
    auto backend = engine::CreateBackend(config);
    if (!backend) return 1;
    engine::Resources::SetRoot(assets.string());
    engine::Resources::SetDevice(&backend->device());

    int failures = 0, done = 0;
    {
        Renderer renderer(backend->device(), assets, out, qa);
        for (const ModeList& mode : kModes) {
            const json& list = levels.value(mode.list, json::array());
            for (int i = 0; i < static_cast<int>(list.size()); ++i) {
                const std::string name = std::string(mode.folder) + "/" + std::to_string(i);
                if (!only.empty() && only != mode.folder && only != name) continue;
                if (renderer.Level(mode.folder, i, mode.downloads))
                    ++done;
                else
                    ++failures;
            }
        }
        // The DIY backgrounds: every template in their folder.
        for (int i = 0; fs::exists(assets / "MAP" / "MODE_DIY" / ("Map_" + std::to_string(i) + ".json"));
             ++i) {
            if (!only.empty() && only != "MODE_DIY" && only != "MODE_DIY/" + std::to_string(i)) continue;
            if (renderer.Level("MODE_DIY", i, {}, MapLoader::Kind::DiyBackground))
                ++done;
            else
                ++failures;
        }
    }
    engine::World::Reset();
    engine::Resources::Clear();
    engine::Resources::SetDevice(nullptr);
    std::printf("render_pictures: %d level(s) rendered, %d failed\n", done, failures);
    return failures == 0 ? 0 : 1;
}
