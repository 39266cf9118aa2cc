#include "game/play/MapArt.h"

#include "game/core/ComfortSettings.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/resources/ParallelFor.h"
#include "engine/resources/Resources.h"
#include "game/play/GamePlayScene.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"

using engine::Color;
using engine::Image;
using engine::Sprite;

namespace {

int RasterHeight(float worldHeight, float pixelsPerUnit) {
    const int px = static_cast<int>(std::ceil(worldHeight * pixelsPerUnit - 1e-3f));
    return std::clamp(px, 8, MapLoader::kMaxRasterHeight);
}

// The outline's border keeps its world thickness: kOutlinePixels at the closest zoom's density.
int OutlinePixels(float pixelsPerUnit) {
    const float share = pixelsPerUnit / MapLoader::PixelsPerUnitClosest();
    return std::max(1, static_cast<int>(std::lround(MapLoader::kOutlinePixels * share)));
}

// The silhouette's darker edge keeps its world width the same way.
int RimPixels(float pixelsPerUnit) {
    const float share = pixelsPerUnit / MapLoader::PixelsPerUnitClosest();
    return std::max(1, static_cast<int>(std::lround(MapLoader::kSilhouetteRimPixels * share)));
}

// The art made from one picture at one raster height: the sprite and what is derived from it.
enum ArtKind { kFull, kGreySilhouette, kWhiteSilhouette, kOutline, kWashed, kArtKinds };
struct ArtSet {
    std::shared_ptr<Sprite> sprites[kArtKinds];
};
struct CachedArtSet {
    std::weak_ptr<Sprite> sprites[kArtKinds];
    engine::RenderDevice* device = nullptr;
};
std::map<std::string, CachedArtSet>& ArtCache() {
    static std::map<std::string, CachedArtSet> cache;
    return cache;
}

// One picture to rasterise (on a worker thread) and the kinds wanted from it.
struct ArtJob {
    std::string key, path, name;
    int px = 0, border = 0, rim = 0;
    bool highContrast = false;  // the silhouette's look, read once on the main thread
    bool want[kArtKinds] = {};
    ArtSet have;              // already made (cached), or made by the job
    Image images[kArtKinds];  // made on the worker, turned into textures on the main thread
    float scale = 1;
    bool failed = false;
};

// What one item needs from its full picture's job.
struct ItemPlan {
    float height = 0;
    size_t job = 0;
    ArtKind mono = kGreySilhouette;
    bool clone = false, outline = false;
};

bool PlanArt(const MapArtSource& d, float pixelsPerUnit, std::vector<ArtJob>& jobs, ItemPlan& plan,
             std::string& reason) {
    if (d.height) {
        plan.height = *d.height;
    } else {
        auto natural = engine::Resources::LoadSprite(d.full);
        if (!natural) {
            reason = d.where + ": sprite \"" + d.full + "\" cannot be read";
            return false;
        }
        plan.height = natural->size().y * d.scale;
    }
    const int px = RasterHeight(plan.height, pixelsPerUnit);
    const int border = OutlinePixels(pixelsPerUnit);
    // The silhouette's look is part of the set: a map made after the setting changed does not take
    // the other look's pictures from a map still standing.
    const bool highContrast = ComfortSettings::HighContrast();
    const std::string key = d.full + "\n" + std::to_string(px) + "\n" + std::to_string(border) +
                            (highContrast ? "\nhigh contrast" : "");
    auto it = std::find_if(jobs.begin(), jobs.end(), [&key](const ArtJob& j) { return j.key == key; });
    if (it == jobs.end()) {
        ArtJob job;
        job.key = key;
        job.path = d.full;
        job.px = px;
        job.border = border;
        job.rim = RimPixels(pixelsPerUnit);
        job.highContrast = highContrast;
        const size_t slash = d.full.find_last_of('/');
        job.name = slash == std::string::npos ? d.full : d.full.substr(slash + 1);
        jobs.push_back(std::move(job));
        it = jobs.end() - 1;
    }
    plan.job = static_cast<size_t>(it - jobs.begin());
    if (!d.colourLater && !d.silhouetteOnly) it->want[kFull] = true;
    plan.mono = d.ignoreItem ? kWashed : kGreySilhouette;
    if (d.fullOnly) return true;
    if (d.mono.empty()) it->want[plan.mono] = true;
    plan.clone = d.clone.empty() && !d.noClone && !d.ignoreItem;
    if (plan.clone) it->want[kWhiteSilhouette] = true;
    plan.outline = d.outline.empty() && !d.ignoreItem && !d.silhouetteOnly;
    if (plan.outline) it->want[kOutline] = true;
    return true;
}

// Takes what the cache still holds; true when nothing is left to make.
bool TakeCached(ArtJob& job) {
    auto it = ArtCache().find(job.key);
    if (it == ArtCache().end() || it->second.device != engine::Resources::device()) return false;
    bool complete = true;
    for (int k = 0; k < kArtKinds; ++k) {
        job.have.sprites[k] = it->second.sprites[k].lock();
        if (job.want[k] && !job.have.sprites[k]) complete = false;
    }
    // Otherwise every kind is made again from the fresh raster, so that they stay one set.
    if (!complete) job.have = {};
    return complete;
}

// On a worker thread: the raster and the derived pictures.
void RunJob(ArtJob& job) {
    Image full = engine::Resources::LoadPixels(job.path, job.px, &job.scale);
    if (full.empty()) {
        job.failed = true;
        return;
    }
    if (job.want[kGreySilhouette])
        job.images[kGreySilhouette] =
            job.highContrast
                ? MapLoader::SilhouetteImage(full, Color::FromHex(MapLoader::kSilhouetteHighContrast),
                                             Color::White(), job.rim)
                : MapLoader::SilhouetteImage(full, Color::FromHex(MapLoader::kSilhouetteGrey),
                                             Color::FromHex(MapLoader::kSilhouetteRim), job.rim);
    if (job.want[kWhiteSilhouette])
        job.images[kWhiteSilhouette] = MapLoader::SilhouetteImage(
            full, Color::White(), Color::FromHex(MapLoader::kHardModeRim), job.rim);
    if (job.want[kOutline]) job.images[kOutline] = MapLoader::OutlineImage(full, job.border);
    // A background whose colour is not wanted yet is washed in place, without a second copy.
    if (job.want[kWashed])
        job.images[kWashed] =
            job.want[kFull] ? MapLoader::WashedImage(full) : MapLoader::WashedImage(std::move(full));
    if (job.want[kFull]) job.images[kFull] = std::move(full);
}

// Back on the main thread: textures for the job's pictures (the pixels go), remembered for
// later maps.
void FinishJob(ArtJob& job) {
    if (job.failed) return;
    static const char* kSuffix[kArtKinds] = {"", " mono", " clone", " outline", " washed"};
    const float ppu = 100 * job.scale;
    for (int k = 0; k < kArtKinds; ++k)
        if (job.want[k] && !job.images[k].empty())
            job.have.sprites[k] =
                MapLoader::SpriteFromImage(job.name + kSuffix[k], std::move(job.images[k]), ppu);
    CachedArtSet& cached = ArtCache()[job.key];
    cached.device = engine::Resources::device();
    for (int k = 0; k < kArtKinds; ++k) cached.sprites[k] = job.have.sprites[k];
}

// The item's art from its job, and the pictures the template names itself.
bool TakeArt(const MapArtSource& d, const ItemPlan& plan, const ArtJob& job, ItemArt& art,
             std::string& reason) {
    art = {};
    const bool noFull = d.colourLater || d.silhouetteOnly;
    art.full = noFull ? nullptr : job.have.sprites[kFull];
    // Without the colour picture for now, the washed look or the silhouette (the same raster)
    // gives the size.
    const std::shared_ptr<Sprite>& sized = noFull ? job.have.sprites[plan.mono] : art.full;
    if (job.failed || !sized || sized->size().y <= 0) {
        reason = d.where + ": sprite \"" + d.full + "\" cannot be read";
        return false;
    }
    art.iconScale = plan.height / sized->size().y;
    if (d.fullOnly) return true;
    auto load = [&](const std::string& path, std::shared_ptr<Sprite>& out) {
        if (path.empty()) return true;
        out = engine::Resources::LoadSprite(path, job.px, 100);
        if (!out) reason = d.where + ": sprite \"" + path + "\" cannot be read";
        return out != nullptr;
    };
    if (!load(d.mono, art.mono) || !load(d.clone, art.clone) ||
        (!d.silhouetteOnly && !load(d.outline, art.outline)))
        return false;
    if (!art.mono) art.mono = job.have.sprites[plan.mono];
    if (!art.clone && plan.clone) art.clone = job.have.sprites[kWhiteSilhouette];
    if (!art.outline && !d.silhouetteOnly) art.outline = plan.outline ? job.have.sprites[kOutline] : art.full;
    return art.mono != nullptr;
}

// A few threads: the scratch pictures of each one in flight add to the memory the level peaks at.
constexpr unsigned kLoadThreads = 2;

}  // namespace

// One call's pictures: what each source needs and the rasters still to make.
struct MapArt::Batch {
    std::vector<MapArtSource> sources;
    std::vector<ArtJob> jobs;
    std::vector<ItemPlan> plans;
    std::vector<size_t> todo;  // the jobs the cache could not answer, largest first
    std::unique_ptr<engine::BackgroundTask> task;
};

bool MapArt::Plan(Batch& batch, const std::vector<float>& densities, std::string& reason) {
    batch.plans.resize(batch.sources.size());
    for (size_t i = 0; i < batch.sources.size(); ++i)
        if (!PlanArt(batch.sources[i], densities[i], batch.jobs, batch.plans[i], reason)) return false;
    for (size_t i = 0; i < batch.jobs.size(); ++i)
        if (!TakeCached(batch.jobs[i])) batch.todo.push_back(i);
    // Largest first, so that a big background does not start last.
    std::sort(batch.todo.begin(), batch.todo.end(),
              [&batch](size_t a, size_t b) { return batch.jobs[a].px > batch.jobs[b].px; });
    return true;
}

bool MapArt::Take(Batch& batch, std::vector<ItemArt>& out, std::string& reason) {
    out.assign(batch.sources.size(), ItemArt{});
    for (size_t i = 0; i < batch.sources.size(); ++i)
        if (!TakeArt(batch.sources[i], batch.plans[i], batch.jobs[batch.plans[i].job], out[i], reason))
            return false;
    return true;
}

bool MapArt::Load(const std::vector<MapArtSource>& sources, const std::vector<float>& densities,
                  std::vector<ItemArt>& out, std::string& reason) {
    Batch batch;
    batch.sources = sources;
    if (!Plan(batch, densities, reason)) return false;
    // Textures are made as the pictures come in, which frees their pixels while the rest are
    // still being rasterised.
    std::vector<ArtJob>& jobs = batch.jobs;
    const std::vector<size_t>& todo = batch.todo;
    engine::ParallelFor(
        todo.size(), [&](size_t i) { RunJob(jobs[todo[i]]); }, [&](size_t i) { FinishJob(jobs[todo[i]]); },
        kLoadThreads);
    return Take(batch, out, reason);
}

std::shared_ptr<MapArt::Batch> MapArt::LoadLater(const std::vector<MapArtSource>& sources,
                                                 const std::vector<float>& densities, std::string& reason) {
    auto batch = std::make_shared<Batch>();
    batch->sources = sources;
    if (!Plan(*batch, densities, reason)) return nullptr;
    // The worker touches only the jobs' pixels; the sprites the cache gave stay on this thread.
    Batch* b = batch.get();
    batch->task = std::make_unique<engine::BackgroundTask>([b] {
        engine::ParallelFor(
            b->todo.size(), [b](size_t i) { RunJob(b->jobs[b->todo[i]]); }, {}, kLoadThreads);
    });
    return batch;
}

bool MapArt::Finish(Batch& batch, std::vector<ItemArt>& out, std::string& reason) {
    if (batch.task) batch.task->Wait();
    for (size_t i : batch.todo) FinishJob(batch.jobs[i]);
    batch.todo.clear();
    return Take(batch, out, reason);
}

bool MapArt::Ready(const Batch& batch) {
    return !batch.task || batch.task->done();
}

float MapArt::DensityFor(float orthographicSize) {
    const float widest = MapLoader::PixelsPerUnitBackground(), closest = MapLoader::PixelsPerUnitClosest();
    const float shown = engine::Camera::screenHeight() / (2 * std::max(orthographicSize, 1e-3f));
    float step = widest;
    while (step < shown * 0.999f && step < closest) step *= std::sqrt(2.0f);
    return std::min(step, closest);
}

void MapArt::Awake() {
    highContrast_ = ComfortSettings::HighContrast();
    comfort_ = ComfortSettings::Changed().Subscribe([this] { FollowContrast(); });
}

void MapArt::OnDestroy() {
    ComfortSettings::Changed().Unsubscribe(comfort_);
}

void MapArt::FollowContrast() {
    const bool highContrast = ComfortSettings::HighContrast();
    if (highContrast == highContrast_) return;
    highContrast_ = highContrast;
    std::vector<size_t> load;
    std::vector<MapArtSource> sources;
    std::vector<float> densities;
    for (size_t i = 0; i < tracked_.size(); ++i) {
        Tracked& t = tracked_[i];
        ItemInMap* item = t.item.Get();
        if (!item) continue;
        if (item->Number) item->Number->color = MapLoader::NumberColor();
        // A background has no silhouette; a template's own silhouette picture keeps its look.
        if (t.source.ignoreItem || !t.source.mono.empty() || !t.base.mono) continue;
        load.push_back(i);
        sources.push_back(t.source);
        sources.back().fullOnly = false;
        sources.back().silhouetteOnly = true;
        densities.push_back(t.baseDensity);
    }
    if (load.empty()) return;
    std::vector<ItemArt> art;
    std::string reason;
    if (!Load(sources, densities, art, reason)) {
        engine::Log::Warning("map", "cannot make the silhouettes again: {}", reason);
        return;  // the pictures it has stay
    }
    for (size_t k = 0; k < load.size(); ++k) {
        Tracked& t = tracked_[load[k]];
        ItemArt base = t.base;
        base.mono = art[k].mono;
        Apply(t, base, t.baseDensity);
        t.base = base;
        t.made = Made::All;
    }
    // Those near the view are made for its zoom again once it rests.
    pending_ = true;
    restingFor_ = 0;
}

void MapArt::Track(ItemInMap* item, const MapArtSource& source, const ItemArt& art, float density) {
    if (!item) return;
    Tracked t;
    t.item = item;
    t.source = source;
    t.base = t.current = art;
    t.baseDensity = t.density = density;
    tracked_.push_back(std::move(t));
    pending_ = true;
}

float MapArt::DensityOf(const ItemInMap* item) const {
    for (const Tracked& t : tracked_)
        if (t.item.Get() == item) return t.density;
    return 0;
}

void MapArt::Apply(Tracked& t, const ItemArt& art, float density) {
    ItemInMap* item = t.item.Get();
    if (!item) return;
    auto swap = [](engine::SpriteRenderer* r, const std::shared_ptr<Sprite>& was,
                   const std::shared_ptr<Sprite>& now) {
        if (r && now && r->sprite == was) r->sprite = now;  // leaves a picture someone else put there
    };
    swap(item->IconMono, t.current.mono, art.mono);
    swap(item->IconMonoClone, t.current.clone, art.clone);
    swap(item->IconFull, t.current.full, art.full);
    if (art.outline && item->IconFullOutline == t.current.outline) item->IconFullOutline = art.outline;
    if (engine::TextRenderer* number = item->Number; number && t.source.labelSize > 0) {
        // The label's raster follows the sticker's: the same world size, as many pixels as shown.
        number->pixelsPerUnit = density;
        number->pixelSize = MapLoader::LabelPixels(t.source.labelSize, density);
    }
    t.current = art;
    t.density = density;
}

std::vector<const ItemInMap*> MapArt::BarItems() const {
    std::vector<const ItemInMap*> bar;
    if (const Map* map = gameObject()->GetComponent<Map>())
        for (const ItemInMap* item : map->Get3Item()) bar.push_back(item);
    return bar;
}

void MapArt::FollowView(float orthographicSize, const engine::Rect& view) {
    const float needed = DensityFor(orthographicSize);
    // In view or near it (a quarter of a view around): a short pan finds them sharp already.
    const engine::Rect near{view.x - view.w * 0.25f, view.y - view.h * 0.25f, view.w * 1.5f, view.h * 1.5f};
    bar_ = BarItems();
    std::vector<size_t> load;
    std::vector<MapArtSource> sources;
    std::vector<float> densities;
    for (size_t i = 0; i < tracked_.size(); ++i) {
        Tracked& t = tracked_[i];
        ItemInMap* item = t.item.Get();
        if (!item) continue;
        engine::Rect bounds;
        const bool seen = item->IconMono && item->IconMono->WorldBounds(bounds) && bounds.Overlaps(near);
        const float want = seen ? std::max(needed, t.baseDensity) : t.baseDensity;
        const Made look = item->checkFind                                           ? Made::Full
                          : std::find(bar_.begin(), bar_.end(), item) != bar_.end() ? Made::All
                                                                                    : Made::Silhouettes;
        if (std::abs(want - t.density) < 1e-3f && (t.made == Made::All || t.made == look)) continue;
        if (std::abs(want - t.baseDensity) < 1e-3f) {
            Apply(t, t.base, t.baseDensity);  // the pictures the map was built with: no raster
            t.made = Made::All;
            continue;
        }
        load.push_back(i);
        sources.push_back(t.source);
        sources.back().fullOnly = look == Made::Full;
        sources.back().silhouetteOnly = look == Made::Silhouettes;
        densities.push_back(want);
    }
    if (load.empty()) return;
    std::vector<ItemArt> art;
    std::string reason;
    if (!Load(sources, densities, art, reason)) {
        engine::Log::Warning("map", "cannot rasterise for the zoom: {}", reason);
        return;  // the pictures it has stay
    }
    for (size_t k = 0; k < load.size(); ++k) {
        Tracked& t = tracked_[load[k]];
        // What was not made again is the map's own: any closer copies of it go.
        if (sources[k].fullOnly) {
            art[k].mono = t.base.mono;
            art[k].clone = t.base.clone;
            art[k].outline = t.base.outline;
        }
        if (sources[k].silhouetteOnly) {
            art[k].full = t.base.full;
            art[k].outline = t.base.outline;
        }
        Apply(t, art[k], densities[k]);
        t.made = sources[k].fullOnly ? Made::Full : sources[k].silhouetteOnly ? Made::Silhouettes : Made::All;
    }
}

void MapArt::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || tracked_.empty()) return;
    const float size = camera->orthographicSize;
    const engine::Vec2 position = camera->transform().position();
    if (size != lastSize_ || !(position == lastPosition_)) {
        lastSize_ = size;
        lastPosition_ = position;
        restingFor_ = 0;
        pending_ = true;
        return;
    }
    // A sticker coming to the bar may be placed next: its pictures for the zoom are made then.
    if (!pending_ && BarItems() != bar_) pending_ = true;
    if (!pending_) return;
    restingFor_ += engine::Time::unscaledDeltaTime();
    if (restingFor_ < settleSeconds) return;
    pending_ = false;
    FollowView(size, camera->ViewRect());
}
