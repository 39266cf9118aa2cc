#pragma once
// Assets by resource path: "MAP/MAIN/Map_0", "Popup/UI Popup Win" — relative to the asset root,
// without extension (the loader tries the extensions of the asset's kind). Loaded assets are
// cached per (kind, path, size) and shared; what nothing else holds any more is dropped by
// UnloadUnusedAssets. A missing, unreadable or refused path (absolute, or with "..") gives
// nullptr and one line on stderr per path, never a crash.
//
// Every file read is bounded (the limits below, also in README.md): a file past its limit, or
// a picture that would rasterise too wide, too tall or too large, is refused with its line
// before any memory is spent on it.
//
//   auto map   = Resources::Load<JsonAsset>("MAP/MAIN/Map_0");       // .json
//   auto art   = Resources::LoadSprite("MAP/MAIN/Sticker_3", 512);    // .png or .svg at 512 px high
//   auto sound = Resources::Load<SoundData>("Sound/pop");             // .wav / .ogg
//   auto req   = Resources::LoadAsync<Sprite>("Popup/bg");            // completed by Poll()

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

struct JsonAsset {
    nlohmann::json json;
};

struct TextAsset {
    std::string text;
};

// An asynchronous load. `completed` (if set) is called once, by Poll, when the load is done;
// `result` is null then if the asset could not be loaded.
template <class T>
struct ResourceRequest {
    std::string path;
    bool isDone = false;
    float progress = 0;
    std::shared_ptr<T> result;
    // Why `result` is null, for loads whose caller reports failures itself (LoadJsonAsync).
    std::string error;
    std::function<void(const std::shared_ptr<T>&)> completed;
};

class Resources {
  public:
    // Input bounds. JSON assets (maps, data tables) and SVG documents are read whole and parsed;
    // the shipped ones are a few tens of kilobytes and a few hundred elements.
    static constexpr size_t kMaxJsonBytes = 4u << 20;
    static constexpr size_t kMaxSvgBytes = 4u << 20;
    // Rasterising costs about 0.1 s per thousand elements at 2048 pixels high: this bounds a level
    // load near half a second per picture.
    static constexpr size_t kMaxSvgElements = 5000;
    static constexpr size_t kMaxBitmapBytes = 32u << 20;
    // A raster (an SVG at the size asked for, a decoded PNG) of at most this many pixels (128 MB
    // of RGBA) and a side ratio within 1:32 .. 32:1.
    static constexpr double kMaxRasterPixels = 32.0 * 1024 * 1024;
    static constexpr double kMaxRasterAspect = 32;
    // What the cached pictures (sprites, textures, images) may hold together, their pixels at 4
    // bytes each: a picture that would pass it is refused like one too large.
    static constexpr size_t kMaxCachedPictureBytes = 384u << 20;

    // The asset root. By default DefaultAssetRoot() (see AssetRoot.h).
    static void SetRoot(const std::string& dir);
    static const std::string& root();

    // Textures need a device; without one, sprites keep only their CPU pixels (Sprite::pixels)
    // and a null texture. Changing the device drops every cached texture and sprite.
    static void SetDevice(RenderDevice* device);
    static RenderDevice* device();
    static void SetAudioDevice(AudioDevice* audio);

    // The file for a resource path, trying `extensions` in order (a path that already ends
    // with one of them is tried as given first); empty when missing or refused.
    static std::string Locate(const std::string& path, const std::vector<std::string>& extensions);
    // The same without the line on stderr: empty, with the reason in `why`.
    static std::string Find(const std::string& path, const std::vector<std::string>& extensions,
                            std::string& why);
    static std::string FontPath(const std::string& path);  // ".ttf"
    // False for paths that could leave the asset root: absolute ones and ones with "..".
    static bool IsSafePath(const std::string& path);

    // Supported T: Texture, Sprite, Image (CPU pixels), JsonAsset, nlohmann::json, TextAsset,
    // SoundData.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    // A sprite from a .png or .svg. SVGs are rasterised `pixelHeight` pixels high (0: their own
    // size), cached per height. `pixelsPerUnit` applies to the picture's own size, so the sprite's
    // world size does not change with the raster height. `keepPixels` keeps a CPU copy even when
    // there is a device (hit masks); without a device the copy is always kept.
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path, int pixelHeight = 0,
                                              float pixelsPerUnit = 100, bool keepPixels = false);

    // The pixels of a picture, uncached: an SVG rasterised `pixelHeight` high (0: its own size),
    // a bitmap as it is. `rasterScale` (if given) gets the raster size over the picture's own
    // size. Empty, with the one line on stderr, when the picture cannot be read. Safe to call
    // from several threads at once (see ParallelFor), unlike the rest of this class.
    static Image LoadPixels(const std::string& path, int pixelHeight, float* rasterScale = nullptr);

    // A sound read from its file as it plays (music: see AudioDevice::Open), like
    // Load<SoundData> for effects. Sound files are bounded by WavInfo.h's limits.
    static std::shared_ptr<SoundData> LoadSoundStream(const std::string& path);

    // A JSON asset like Load<JsonAsset>, for callers that name the file in their own words (a
    // map says "map: <file>: <reason>"): a failure prints nothing and says why in `error`
    // ("no such asset under assets", "not valid JSON at line 3, column 7", "nested deeper than 64
    // levels", "larger than 4194304 bytes").
    static std::shared_ptr<JsonAsset> LoadJson(const std::string& path, std::string& error);
    static std::shared_ptr<ResourceRequest<JsonAsset>> LoadJsonAsync(const std::string& path);

    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto req = std::make_shared<ResourceRequest<T>>();
        req->path = path;
        Enqueue([req] { Finish(*req, Load<T>(req->path)); });
        return req;
    }
    static std::shared_ptr<ResourceRequest<Sprite>> LoadSpriteAsync(const std::string& path,
                                                                    int pixelHeight = 0,
                                                                    float pixelsPerUnit = 100,
                                                                    bool keepPixels = false);

    // Completes queued asynchronous loads: at least one, at most `asyncLoadsPerPoll`, per call.
    // Loads queued by completion callbacks wait for the next call.
    static void Poll();
    static void SetAsyncLoadsPerPoll(int count);
    static size_t pendingCount();

    // Drops cached assets that nothing outside the cache holds; returns how many.
    static size_t UnloadUnusedAssets();
    // Forgets every cached asset of this path (holders keep theirs).
    static void Release(const std::string& path);
    static size_t cachedCount();
    // The pixels of the cached pictures, in bytes, and what they may hold together (by default
    // kMaxCachedPictureBytes; Clear restores it).
    static size_t cachedPictureBytes();
    static void SetPictureBudget(size_t bytes);
    static size_t pictureBudget();
    // Forgets every cached asset, pending request and reported error (shutdown, tests).
    static void Clear();

  private:
    static void Enqueue(std::function<void()> work);
    template <class T>
    static void Finish(ResourceRequest<T>& req, std::shared_ptr<T> result) {
        req.result = std::move(result);
        req.isDone = true;
        req.progress = 1;
        if (req.completed) {
            auto callback = std::move(req.completed);
            req.completed = nullptr;
            callback(req.result);
        }
    }
};

template <class T>
std::shared_ptr<T> Resources::Load(const std::string&) {
    static_assert(sizeof(T) == 0, "Resources::Load does not know this asset type");
    return nullptr;
}
template <>
std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& path);
template <>
std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path);
template <>
std::shared_ptr<Image> Resources::Load<Image>(const std::string& path);
template <>
std::shared_ptr<JsonAsset> Resources::Load<JsonAsset>(const std::string& path);
template <>
std::shared_ptr<nlohmann::json> Resources::Load<nlohmann::json>(const std::string& path);
template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path);
template <>
std::shared_ptr<SoundData> Resources::Load<SoundData>(const std::string& path);

}  // namespace engine
