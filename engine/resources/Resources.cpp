/*
 * Finds assets by relative path under one root, decodes them within size limits, and keeps the
 * results in a cache shared by the typed loaders. A load builds a key, looks in the cache, locates
 * the file, decodes it and stores the result; a failure is logged once per path and not cached, so
 * the next call tries again. The asynchronous loads are queued and run later inside Poll, on the
 * thread that calls it. Cache, queue and device pointers have no lock, so of the loaders only
 * LoadPixels, which touches none of them, suits worker threads. Changing the root or a device
 * drops the entries that depended on it.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/WavInfo.h"
#include "engine/backend/Codecs.h"
#include "engine/backend/QuitSignals.h"
#include "engine/core/FileReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetRoot.h"
#include "engine/resources/ParallelFor.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The order is a preference: for "ui/coin" an existing coin.png wins over coin.svg, because Find
// tries the extensions from left to right.
const std::vector<std::string> kPictureExts = {".png", ".svg", ".jpg", ".jpeg"};

// One cached asset with its type erased. The shared_ptr<void> still destroys the real type, and
// the kind at the start of the cache key is what tells Cached which type to cast back to.
struct Entry {
    std::shared_ptr<void> asset;
    // The path as the caller gave it, which lets Release find the entry without taking its key
    // apart.
    std::string path;
    bool deviceBound = false;  // holds textures of the current device
    size_t pictureBytes = 0;   // the pixels of a picture (as a texture or in memory)
};

// All of the module's mutable state. Only `root`, `rootSet` and `reported` are used under
// SharedMutex; the rest belongs to the thread that loads and polls.
struct State {
    std::string root;
    bool rootSet = false;
    RenderDevice* device = nullptr;
    AudioDevice* audio = nullptr;
    std::unordered_map<std::string, Entry> cache;
    // Paths that already have their one log line. A path stays here even if it loads later, until
    // SetRoot or Clear empties the set.
    std::unordered_set<std::string> reported;
    std::deque<std::function<void()>> queue;
    int perPoll = 4;
    size_t pictureBudget = Resources::kMaxCachedPictureBytes;
};

State& S() {
    static State s;
    return s;
}

// Guards what LoadPixels may touch from worker threads: the reported paths and the lazily set root.
std::mutex& SharedMutex() {
    // Not recursive: Report and Resources::root() both take it, so neither may be called while it
    // is held.
    static std::mutex m;
    return m;
}

// One line per path, however often it is asked for.
void Report(const std::string& path, const std::string& why) {
    std::lock_guard<std::mutex> lock(SharedMutex());
    if (S().reported.insert(path).second) Log::Warning("Resources", "cannot load \"{}\": {}", path, why);
}

// Joins kind, path and variant with newlines, so that one path can be cached in several forms.
// LoadSprite("ui/coin") with a device gives "sprite", "ui/coin" and "0 100.000000" on three lines.
// The kind must come first: SetAudioDevice finds sounds by that prefix.
std::string Key(const char* kind, const std::string& path, const std::string& variant = {}) {
    std::string key = kind;
    key += '\n';
    key += path;
    key += '\n';
    key += variant;
    return key;
}

// The cast is unchecked, so T must be the type stored under this key's kind. A miss gives null.
template <class T>
std::shared_ptr<T> Cached(const std::string& key) {
    auto it = S().cache.find(key);
    if (it == S().cache.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second.asset);
}

// A null asset is not stored, so a hit in Cached is a usable asset. Storing under a key already
// present replaces that entry.
template <class T>
void Store(const std::string& key, const std::string& path, const std::shared_ptr<T>& asset, bool deviceBound,
           size_t pictureBytes = 0) {
    if (asset) S().cache[key] = {asset, path, deviceBound, pictureBytes};
}

// Four bytes per pixel, widened to size_t before multiplying so that large sides do not overflow
// int. A 256x256 picture counts as 262144 bytes.
size_t PictureBytes(const Image& image) {
    return static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

// What a new cached picture may still take.
size_t PictureBudgetLeft() {
    // The budget can be lowered below what is already held, and the unsigned subtraction would
    // then wrap to a huge number; 0 is returned instead, which refuses further pictures.
    const size_t held = Resources::cachedPictureBytes();
    return held >= S().pictureBudget ? 0 : S().pictureBudget - held;
}

// The whole file, at most `maxBytes`; else false with "<file>: <why>" in `error`.
bool ReadFile(const std::string& file, size_t maxBytes, std::string& out, std::string& error) {
    if (FileReader::ReadAll(file, maxBytes, out, error)) return true;
    error = file + ": " + error;
    return false;
}

// The start tags in an SVG document: what the rasteriser parses into shapes, paths, groups and
// gradient stops, and so what its time and memory grow with.
size_t ElementCount(const std::string& text) {
    // Only a "<" followed by a letter counts, so closing tags, comments and declarations do not:
    // "<svg><path/></svg>" gives 2. The text is scanned, not parsed, which keeps the test cheap
    // enough to run before rasterising.
    size_t count = 0;
    for (size_t i = text.find('<'); i != std::string::npos && i + 1 < text.size(); i = text.find('<', i + 1))
        if (std::isalpha(static_cast<unsigned char>(text[i + 1]))) ++count;
    return count;
}

// Empty when a raster of `width` x `height` pixels (the ratio of a picture that declares that
// size) is within bounds, else why not.
std::string RasterBoundsProblem(double width, double height) {
    // Written as a negated "both positive" so that a NaN side is refused as well as zero and
    // negative ones.
    if (!(width > 0 && height > 0)) return "it has no size";
    const double aspect = width / height;
    if (aspect > Resources::kMaxRasterAspect || aspect < 1 / Resources::kMaxRasterAspect) {
        char text[96];
        std::snprintf(text, sizeof text, "its sides are %.0f:%.0f, beyond 1:%.0f", width, height,
                      Resources::kMaxRasterAspect);
        return text;
    }
    return {};
}
// Takes the size of the raster to be made, while RasterBoundsProblem takes the declared one: a
// small SVG may be asked for at a great height. A raster of exactly the limit passes.
std::string RasterPixelsProblem(double width, double height) {
    if (width * height > Resources::kMaxRasterPixels) {
        char text[128];
        std::snprintf(text, sizeof text, "a %.0fx%.0f raster is more than %.0f pixels", std::ceil(width),
                      std::ceil(height), Resources::kMaxRasterPixels);
        return text;
    }
    return {};
}

// The extension is lowered first, so "A.SVG" is treated as an SVG too.
bool IsSvg(const std::string& file) {
    std::string ext = fs::path(file).extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

// Large rasters are cut into bands of about this many rows, rasterised on several cores.
constexpr int kBandRows = 256;
constexpr unsigned kMaxBands = 4;

// The whole picture `height` rows high, from bands rasterised at once; empty when the document
// cannot be cut into bands (or a band fails): then it is rasterised whole.
Image RasterizeInBands(const std::string& text, int height) {
    const int bands =
        std::min<int>({static_cast<int>(kMaxBands), static_cast<int>(ParallelThreads()), height / kBandRows});
    // One band gains nothing, so an empty image sends the caller to the whole-picture path. With
    // 1000 rows on 8 cores, 1000 / 256 allows 3 bands.
    if (bands < 2) return {};
    std::vector<Image> parts(bands);
    // Each call writes only its own element of `parts`, so no lock is needed. Every band starts at
    // the row where the one before it ends: 1000 rows in 3 bands are 0-333, 333-666 and 666-1000.
    // The product is taken in long long so that it cannot overflow int.
    ParallelFor(parts.size(), [&](size_t i) {
        const int first = static_cast<int>(static_cast<long long>(height) * i / bands);
        const int last = static_cast<int>(static_cast<long long>(height) * (i + 1) / bands);
        parts[i] = RasterizeSvgRows(text, height, first, last - first);
    });
    // Should the bands differ in width, the narrowest is used, so that copying a row never reads
    // past the end of a band's row.
    int width = 0;
    for (const Image& part : parts) {
        if (part.empty()) return {};
        width = width ? std::min(width, part.width) : part.width;
    }
    Image image(width, height);
    int row = 0;
    for (const Image& part : parts)
        for (int y = 0; y < part.height; ++y, ++row)
            std::copy_n(part.At(0, y), static_cast<size_t>(width) * 4, image.At(0, row));
    return image;
}

// Why a raster of `width` x `height` does not fit in the `budgetBytes` the cache has left.
std::string BudgetProblem(double width, double height, size_t budgetBytes) {
    // Sides are rounded up as whole pixels: 1000x500 needs 2000000 bytes, about 1.9 MB. The
    // comparison is with what is left, while the message names the whole budget.
    const double bytes = std::ceil(width) * std::ceil(height) * 4;
    if (bytes <= static_cast<double>(budgetBytes)) return {};
    char text[160];
    std::snprintf(text, sizeof text, "its %.1f MB would pass the %.1f MB that loaded pictures may hold",
                  bytes / (1 << 20), Resources::pictureBudget() / double(1 << 20));
    return text;
}

// Locates and decodes a picture; `pixelHeight` only applies to SVGs. `scale` is the raster
// size over the picture's own size (1 for bitmaps). A raster larger than `budgetBytes` is refused.
bool LoadPicture(const std::string& path, int pixelHeight, Image& image, float& scale,
                 size_t budgetBytes = SIZE_MAX) {
    // Locate has already reported a missing file, so the empty result needs no second line here.
    std::string file = Resources::Locate(path, kPictureExts);
    if (file.empty()) return false;
    std::string error;
    scale = 1;
    if (IsSvg(file)) {
        std::string text;
        if (!ReadFile(file, Resources::kMaxSvgBytes, text, error)) {
            Report(path, error);
            return false;
        }
        // Counted before the other SVG functions see the text, so an oversized document is turned
        // away after one plain scan.
        if (const size_t elements = ElementCount(text); elements > Resources::kMaxSvgElements) {
            Report(path, file + ": " + std::to_string(elements) + " elements, more than " +
                             std::to_string(Resources::kMaxSvgElements));
            return false;
        }
        // The raster's size is known before it is made: refuse what would not fit.
        float w = 0, h = 0;
        if (!SvgNaturalSize(text, w, h)) {
            Report(path, file + ": the SVG declares no size in pixels (give it a viewBox)");
            return false;
        }
        // Without a requested height the SVG's own is used; the width follows its proportions. A
        // 200x100 document asked for at 400 rows becomes 800x400.
        const double rasterH = pixelHeight > 0 ? pixelHeight : h;
        const double rasterW = rasterH * w / h;
        // The checks run in order and stop at the first problem, so one reason is reported. The
        // shape is judged on the declared size, the memory and the work on the raster's.
        std::string problem = RasterBoundsProblem(w, h);
        if (problem.empty()) problem = RasterPixelsProblem(rasterW, rasterH);
        if (problem.empty()) problem = BudgetProblem(rasterW, rasterH, budgetBytes);
        if (problem.empty())
            problem = SvgWorkProblem(text, static_cast<int>(std::ceil(rasterW)),
                                     static_cast<int>(std::ceil(rasterH)));
        if (!problem.empty()) {
            Report(path, file + ": " + problem);
            return false;
        }
        // Below 512 rows there would be fewer than two bands, so banding is not tried.
        image = pixelHeight >= 2 * kBandRows ? RasterizeInBands(text, pixelHeight) : Image{};
        // An empty image here means that banding was not tried or did not work. After a quit
        // signal the bands may have been skipped on purpose, and starting the whole raster then
        // would only delay the exit.
        if (image.empty() && !quitSignalled())
            image = RasterizeSvg(text, 0, std::max(0, pixelHeight), &error);
        // Taken from the rows really produced: a document 100 high rasterised at 400 gives 4.
        // LoadSprite multiplies pixelsPerUnit by it, so the sprite keeps its world size.
        if (!image.empty() && pixelHeight > 0) scale = image.height / h;
    } else {
        std::error_code ec;
        const auto bytes = fs::file_size(file, ec);
        // If the size cannot be read this limit is skipped, and reading the header decides whether
        // the file is usable.
        if (!ec && bytes > Resources::kMaxBitmapBytes) {
            Report(path, file + ": larger than " + std::to_string(Resources::kMaxBitmapBytes) + " bytes");
            return false;
        }
        // The header alone gives the dimensions, so a picture that is too large is refused before
        // its pixels are decoded.
        ImageHeader header;
        if (!ReadImageHeader(file, header, &error)) {
            Report(path, file + ": " + error);
            return false;
        }
        std::string problem = RasterBoundsProblem(header.width, header.height);
        if (problem.empty()) problem = RasterPixelsProblem(header.width, header.height);
        if (problem.empty()) problem = BudgetProblem(header.width, header.height, budgetBytes);
        if (!problem.empty()) {
            Report(path, file + ": " + problem);
            return false;
        }
        image = LoadImageFile(file, &error);
    }
    if (image.empty()) {
        // Left undone on the way out (a quit signal) is no fault of the picture.
        if (!quitSignalled()) Report(path, error.empty() ? "cannot decode " + file : error);
        return false;
    }
    return true;
}

// Keeps the extension if the caller gave one: "ui/coin.png" gives "coin.png".
std::string FileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Cache keys and reported paths are relative to the root, so neither means anything under another
// one. Setting the same root again keeps both.
void Resources::SetRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(SharedMutex());
    if (S().rootSet && S().root == dir) return;
    S().root = dir;
    S().rootSet = true;
    S().cache.clear();
    S().reported.clear();
}

const std::string& Resources::root() {
    std::lock_guard<std::mutex> lock(SharedMutex());
    // The default is chosen on first use, so SetRoot may come first and spare the lookup. The
    // returned reference is read after the lock is released, so SetRoot must not run while another
    // thread is loading.
    if (!S().rootSet) {
        S().root = DefaultAssetRoot();
        S().rootSet = true;
    }
    return S().root;
}

void Resources::SetDevice(RenderDevice* device) {
    if (S().device == device) return;
    S().device = device;
    // Assets already handed out live on with their holders; only the cache forgets them, so the
    // next load makes new textures on the new device.
    std::erase_if(S().cache, [](const auto& kv) { return kv.second.deviceBound; });
}

RenderDevice* Resources::device() {
    return S().device;
}
void Resources::SetAudioDevice(AudioDevice* audio) {
    if (S().audio == audio) return;
    S().audio = audio;
    // Both key forms of LoadSound, whole and streamed, begin with "sound" and a newline, so this
    // drops both. A picture's key begins with another kind and stays.
    std::erase_if(S().cache, [](const auto& kv) { return kv.first.rfind("sound\n", 0) == 0; });
}

// Purely a test of the text. Find relies on it, since joining an absolute path to the root would
// replace the root altogether.
bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // Goes through the segments between slashes of either kind. "a/../b" is refused for its middle
    // segment, while "a..b/c" passes because no whole segment is "..". The "<=" lets a path ending
    // in a slash finish on an empty segment.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// Find plus the log line. Callers that hand the reason on themselves, as LoadJson does, use Find
// directly.
std::string Resources::Locate(const std::string& path, const std::vector<std::string>& extensions) {
    std::string why;
    std::string file = Find(path, extensions, why);
    if (file.empty()) Report(path, why);
    return file;
}

std::string Resources::Find(const std::string& path, const std::vector<std::string>& extensions,
                            std::string& why) {
    if (!IsSafePath(path)) {
        why = "refused: the path must be relative and stay inside the asset root";
        return {};
    }
    const fs::path base = fs::path(root()) / path;
    std::error_code ec;
    std::vector<fs::path> candidates;
    const std::string ext = fs::path(path).extension().string();
    // A path that already carries an accepted extension is tried as it stands first, then with
    // each extension added. "ui/coin.png" tries coin.png, then coin.png.png, coin.png.svg and so
    // on. This comparison is case-sensitive.
    for (const std::string& e : extensions)
        if (!ext.empty() && ext == e) candidates.push_back(base);
    for (const std::string& e : extensions) candidates.push_back(fs::path(base.string() + e));
    // The error_code overload keeps an unreadable folder from throwing; such a candidate just
    // counts as not found.
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(c, ec)) return c.string();
    why = "no such asset under " + root();
    return {};
}

std::string Resources::FontPath(const std::string& path) {
    return Locate(path, {".ttf", ".otf"});
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path, int pixelHeight, float pixelsPerUnit,
                                              bool keepPixels) {
    if (pixelsPerUnit <= 0) pixelsPerUnit = 100;
    RenderDevice* device = S().device;
    // Without a device there is no texture, so the pixels are kept to give the sprite some
    // content. This must come before the key is built, as the key records it.
    if (!device) keepPixels = true;
    const std::string key = Key("sprite", path,
                                std::to_string(std::max(0, pixelHeight)) + " " +
                                    std::to_string(pixelsPerUnit) + (keepPixels ? " pixels" : ""));
    if (auto hit = Cached<Sprite>(key)) return hit;

    Image image;
    float scale = 1;
    if (!LoadPicture(path, pixelHeight, image, scale, PictureBudgetLeft())) return nullptr;
    // With a device and kept pixels the picture is held twice, as texture and as CPU copy, and is
    // counted twice: 256x256 costs 524288 bytes.
    const size_t bytes = PictureBytes(image) * (device && keepPixels ? 2 : 1);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = FileName(path);
    sprite->rect = {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
    sprite->pixelsPerUnit = pixelsPerUnit * scale;
    if (device) {
        sprite->texture = device->CreateTexture(image);
        if (!sprite->texture) {
            Report(path, "cannot create a texture");
            return nullptr;
        }
    }
    // Moves the image away, so the size, the rectangle and the texture have to be taken from it
    // before this.
    if (keepPixels) sprite->pixels = std::make_shared<Image>(std::move(image));
    // Marked device-bound even when made without a device, so that SetDevice drops the textureless
    // sprite and the next load gives a textured one.
    Store(key, path, sprite, true, bytes);
    return sprite;
}

// Leaves out the cache and its budget, which have no lock; the file, shape and pixel limits still
// hold. The caller owns the pixels. On failure the image is empty and `rasterScale` is left as it
// was.
Image Resources::LoadPixels(const std::string& path, int pixelHeight, float* rasterScale) {
    Image image;
    float scale = 1;
    if (!LoadPicture(path, pixelHeight, image, scale)) return {};
    if (rasterScale) *rasterScale = scale;
    return image;
}

template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path) {
    return LoadSprite(path);
}

template <>
std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& path) {
    const std::string key = Key("texture", path);
    if (auto hit = Cached<Texture>(key)) return hit;
    // Unlike LoadSprite there is no fallback to pixels, so a device must be set first.
    if (!S().device) {
        Report(path, "no render device for textures");
        return nullptr;
    }
    Image image;
    float scale = 1;
    if (!LoadPicture(path, 0, image, scale, PictureBudgetLeft())) return nullptr;
    auto texture = S().device->CreateTexture(image);
    if (!texture) {
        Report(path, "cannot create a texture");
        return nullptr;
    }
    Store(key, path, texture, true, PictureBytes(image));
    return texture;
}

template <>
std::shared_ptr<Image> Resources::Load<Image>(const std::string& path) {
    const std::string key = Key("image", path);
    if (auto hit = Cached<Image>(key)) return hit;
    auto image = std::make_shared<Image>();
    float scale = 1;
    if (!LoadPicture(path, 0, *image, scale, PictureBudgetLeft())) return nullptr;
    Store(key, path, image, false, PictureBytes(*image));
    return image;
}

// Does not log: the reason goes to `error`, which Load<JsonAsset> reports and LoadJsonAsync leaves
// in the request. A cache hit leaves `error` untouched.
std::shared_ptr<JsonAsset> Resources::LoadJson(const std::string& path, std::string& error) {
    const std::string key = Key("json", path);
    if (auto hit = Cached<JsonAsset>(key)) return hit;
    std::string file = Find(path, {".json"}, error);
    if (file.empty()) return nullptr;
    std::string text;
    if (!FileReader::ReadAll(file, kMaxJsonBytes, text, error)) return nullptr;
    auto asset = std::make_shared<JsonAsset>();
    if (JsonReader::Parse(text, asset->json, error, /*ignoreComments=*/true) != JsonParse::Ok) return nullptr;
    Store(key, path, asset, false);
    return asset;
}

std::shared_ptr<ResourceRequest<JsonAsset>> Resources::LoadJsonAsync(const std::string& path) {
    auto req = std::make_shared<ResourceRequest<JsonAsset>>();
    req->path = path;
    // The lambda holds a reference to the request, so the request survives until it has run even
    // if the caller lets go of it.
    Enqueue([req] {
        auto asset = LoadJson(req->path, req->error);
        Finish(*req, std::move(asset));
    });
    return req;
}

template <>
std::shared_ptr<JsonAsset> Resources::Load<JsonAsset>(const std::string& path) {
    std::string error;
    auto asset = LoadJson(path, error);
    if (!asset) Report(path, error);
    return asset;
}

template <>
std::shared_ptr<nlohmann::json> Resources::Load<nlohmann::json>(const std::string& path) {
    auto asset = Load<JsonAsset>(path);
    if (!asset) return nullptr;
    return {asset, &asset->json};  // shares the cached asset's lifetime
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path) {
    const std::string key = Key("text", path);
    if (auto hit = Cached<TextAsset>(key)) return hit;
    // The empty extension at the end accepts a file under exactly the given name, after the others
    // failed: "notes.md" tries notes.md.txt, .json and .csv before notes.md itself.
    std::string file = Locate(path, {".txt", ".json", ".csv", ""});
    if (file.empty()) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    std::string error;
    if (!ReadFile(file, kMaxJsonBytes, asset->text, error)) {
        Report(path, error);
        return nullptr;
    }
    Store(key, path, asset, false);
    return asset;
}

namespace {

// A sound decoded whole (an effect) or read as it plays (`stream`), cached by path either way.
std::shared_ptr<SoundData> LoadSound(const std::string& path, bool stream) {
    // The two forms have separate entries, so a path loaded both ways is held twice. Both keys
    // must keep the "sound" prefix that SetAudioDevice looks for.
    const std::string key = Key(stream ? "sound\nstream" : "sound", path);
    if (auto hit = Cached<SoundData>(key)) return hit;
    std::string file = Resources::Locate(path, {".wav", ".ogg"});
    if (file.empty()) return nullptr;
    if (!S().audio) {
        Report(path, "no audio device");
        return nullptr;
    }
    std::error_code ec;
    if (const auto bytes = fs::file_size(file, ec);
        !ec && bytes > static_cast<uintmax_t>(kMaxSoundFileBytes)) {
        Report(path, file + ": larger than " + std::to_string(kMaxSoundFileBytes) + " bytes");
        return nullptr;
    }
    auto sound = stream ? S().audio->Open(file) : S().audio->Load(file);
    if (!sound) {
        // The device has said why, in its one line.
        std::lock_guard<std::mutex> lock(SharedMutex());
        // Marks the path as reported without logging, so that a later Report for it stays silent.
        S().reported.insert(path);
        return nullptr;
    }
    Store(key, path, sound, false);
    return sound;
}

}  // namespace

template <>
std::shared_ptr<SoundData> Resources::Load<SoundData>(const std::string& path) {
    return LoadSound(path, false);
}

std::shared_ptr<SoundData> Resources::LoadSoundStream(const std::string& path) {
    return LoadSound(path, true);
}

std::shared_ptr<ResourceRequest<Sprite>> Resources::LoadSpriteAsync(const std::string& path, int pixelHeight,
                                                                    float pixelsPerUnit, bool keepPixels) {
    auto req = std::make_shared<ResourceRequest<Sprite>>();
    req->path = path;
    Enqueue([req, pixelHeight, pixelsPerUnit, keepPixels] {
        Finish(*req, LoadSprite(req->path, pixelHeight, pixelsPerUnit, keepPixels));
    });
    return req;
}

// Takes no lock, so it must be called from the thread that polls.
void Resources::Enqueue(std::function<void()> work) {
    S().queue.push_back(std::move(work));
}

void Resources::Poll() {
    // Only what was queued before this call, so callbacks that queue more cannot stall a frame.
    size_t n = std::min(S().queue.size(), static_cast<size_t>(std::max(1, S().perPoll)));
    // With 10 waiting and 4 per poll, successive calls run 4, 4 and 2. The queue is tested again
    // each time because the work itself may empty it, through Clear for example.
    for (size_t i = 0; i < n && !S().queue.empty(); ++i) {
        // Moved out and removed before it runs, so work that queues more, clears the queue or
        // polls again does not disturb the item being run.
        auto work = std::move(S().queue.front());
        S().queue.pop_front();
        work();
    }
}

void Resources::SetAsyncLoadsPerPoll(int count) {
    S().perPoll = std::max(1, count);
}
size_t Resources::pendingCount() {
    return S().queue.size();
}

size_t Resources::UnloadUnusedAssets() {
    size_t dropped = 0;
    // Repeat: dropping one asset can leave another (that it held) unused.
    for (bool again = true; again;) {
        again = false;
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            // A count of 1 means that only the cache holds the asset. The json pointer from
            // Load<nlohmann::json> shares the asset's count, so it keeps the asset here too.
            if (it->second.asset.use_count() == 1) {
                it = S().cache.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

// Drops every kind and variant cached for the path, whether in use or not; holders keep their copy
// and the next load reads the file again. The path must be spelled as it was when loaded.
void Resources::Release(const std::string& path) {
    std::erase_if(S().cache, [&](const auto& kv) { return kv.second.path == path; });
}

// Counts what the cache holds, added up afresh on each call. A released picture that someone still
// uses is no longer included.
size_t Resources::cachedPictureBytes() {
    size_t bytes = 0;
    for (const auto& [key, entry] : S().cache) bytes += entry.pictureBytes;
    return bytes;
}

// Lowering the budget evicts nothing; it only makes later loads fail until enough has been
// unloaded.
void Resources::SetPictureBudget(size_t bytes) {
    S().pictureBudget = bytes;
}
size_t Resources::pictureBudget() {
    return S().pictureBudget;
}

size_t Resources::cachedCount() {
    return S().cache.size();
}

// Queued loads are discarded without running, so their requests are never finished. Root, devices
// and the per-poll count stay as set.
void Resources::Clear() {
    S().cache.clear();
    S().pictureBudget = kMaxCachedPictureBytes;
    S().queue.clear();
    S().reported.clear();
}

}  // namespace engine
