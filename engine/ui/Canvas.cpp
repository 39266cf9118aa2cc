/*
 * Turns the window size into a canvas scale, lays out each root canvas's subtree and defines the
 * stacking order of the interface. Canvases enter a shared list on enable and leave it on disable;
 * Ordered filters and sorts that list, and ForceUpdateCanvases walks the result. A layout pass
 * sizes the root rectangle first, then recurses through the children, then fits the shared camera
 * to the window. Hierarchy keys give Ordered and UiDrawnAbove the same idea of what lies on top.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OrientationScale.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Raw pointers in the order of enabling, so OnDisable has to take a canvas out before it goes
// away.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

Ref<Camera>& CameraRef() {
    static Ref<Camera> cam;
    return cam;
}

// Position of an object in hierarchy order: scene (active first), root index, sibling indices.
std::vector<int> HierarchyKey(const GameObject* go) {
    // Collected from the object up to its root, then reversed so the root compares first. The
    // third child of the second root in a non-persistent scene pushes 2, 1, 0 and yields {0, 1,
    // 2}.
    std::vector<int> key;
    const Transform* t = &go->transform();
    while (t->parent()) {
        key.push_back(t->GetSiblingIndex());
        t = t->parent();
    }
    const GameObject* root = t->gameObject();
    Scene* persistent = World::PersistentScene();
    int rootIndex = 0;
    if (Scene* scene = root->scene()) {
        auto roots = scene->RootObjects();
        rootIndex = static_cast<int>(std::find(roots.begin(), roots.end(), root) - roots.begin());
    }
    key.push_back(rootIndex);
    key.push_back(root->scene() == persistent ? 1 : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

// Inactive children are skipped with their whole subtree. A nested canvas gets no special case, so
// its graphics take the outer canvas's sortingOrder.
void LayoutChildren(Transform& parent, const Rect& parentRect, int sortingOrder, bool landscape) {
    for (Transform* child : parent.children()) {
        GameObject* go = child->gameObject();
        if (!go->activeInHierarchy()) continue;
        if (auto* os = go->GetComponent<OrientationScale>()) os->Apply(landscape);
        // A child without a RectTransform passes this default rect down, not parentRect.
        Rect childRect{};
        if (auto* rt = go->GetComponent<RectTransform>()) {
            rt->ApplyLayout(parentRect);
            childRect = rt->RectIn(parentRect);
        }
        for (auto& c : go->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get())) g->sortingOrder = sortingOrder;
        LayoutChildren(*child, childRect, sortingOrder, landscape);
    }
}

}  // namespace

Vec2 UiWorldToScreen(Vec2 w) {
    // In a 1080x1920 window, world (100, 200) becomes pixel (640, 760): the origin moves to the
    // centre and y flips.
    return {w.x + Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f - w.y};
}
Vec2 UiScreenToWorld(Vec2 s) {
    return {s.x - Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f - s.y};
}
// Must stay the same mapping as UiWorldToScreen.
Mat3 UiWorldToScreenMatrix() {
    return {1, 0, 0, -1, Camera::screenWidth() * 0.5f, Camera::screenHeight() * 0.5f};
}

Canvas* RootCanvasOf(const GameObject* object) {
    Canvas* found = nullptr;
    // The walk goes on to the top after a match, so the last canvas found is the outermost.
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Vec2 Canvas::reference() const {
    if (isLandscape() && landscapeReference.x > 0 && landscapeReference.y > 0) return landscapeReference;
    return referenceResolution;
}

float Canvas::scaleFactor() const {
    float sw = static_cast<float>(Camera::screenWidth()), sh = static_cast<float>(Camera::screenHeight());
    const Vec2 ref = reference();
    // Keeps the divisions and logarithms below valid, and keeps size() from dividing by zero.
    if (sw <= 0 || sh <= 0 || ref.x <= 0 || ref.y <= 0) return 1;
    // A 1920x1080 window against 1080x1920 gives min(1.78, 0.5625) = 0.5625, so size() is about
    // 3413x1920.
    if (scaleMode == CanvasScaleMode::Fit) return std::min(sw / ref.x, sh / ref.y);
    float m = Clamp01(matchWidthOrHeight);
    // Blending logarithms makes opposite ratios cancel: 1.78 and 0.5625 at m = 0.5 give a scale of
    // 1.
    float logW = std::log2(sw / ref.x), logH = std::log2(sh / ref.y);
    return std::exp2(Lerp(logW, logH, m));
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {Camera::screenWidth() / s, Camera::screenHeight() / s};
}

bool Canvas::isLandscape() const {
    // A square window counts as portrait.
    return Camera::screenWidth() > Camera::screenHeight();
}

RectTransform* Canvas::rectTransform() {
    return gameObject()->GetOrAddComponent<RectTransform>();
}

void Canvas::Awake() {
    gameObject()->layer = Layers::UI;
    rectTransform();
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    uiCamera();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::LateUpdate() {
    // A nested canvas is laid out by its root's pass; a pass of its own would move it back to the
    // origin.
    if (RootCanvasOf(gameObject()) == this) UpdateLayout();
}

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    Vec2 sz = size();
    float s = scaleFactor();
    // These fields must be set before RectIn below, which derives from them the rectangle the
    // children are laid out in.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {};
    rt->sizeDelta = sz;
    Transform& t = transform();
    t.localPosition = {};
    t.localRotation = 0;
    t.localScale = {s, s};
    for (auto& c : gameObject()->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->sortingOrder = sortingOrder;
    LayoutChildren(t, rt->RectIn({}), sortingOrder, isLandscape());

    if (Camera* cam = uiCamera()) {
        // Half the window height makes one world unit one pixel.
        cam->orthographicSize = std::max(1, Camera::screenHeight()) * 0.5f;
        cam->transform().localPosition = {};
        // With no world camera beneath, the interface camera clears the screen itself.
        cam->clearColor = Camera::all().size() <= 1;
    }
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : Ordered()) c->UpdateLayout();
}

std::vector<Canvas*> Canvas::Ordered() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : Enabled())
        if (RootCanvasOf(c->gameObject()) == c && !c->isDestroying())
            entries.push_back({c, HierarchyKey(c->gameObject())});
    // Keys are built once per canvas beforehand, so comparisons don't walk the hierarchy.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

bool UiDrawnAbove(const GameObject* a, const GameObject* b) {
    // A null `b` loses to any object; a null `a` is never above.
    if (!a || !b) return a != nullptr;
    const Canvas* ca = RootCanvasOf(a);
    const Canvas* cb = RootCanvasOf(b);
    const int oa = ca ? ca->sortingOrder : 0, ob = cb ? cb->sortingOrder : 0;
    if (oa != ob) return oa > ob;
    // Within a canvas (and between canvases of one order) hierarchy order decides; an object's
    // key starts with its root's, so one comparison covers both.
    return HierarchyKey(b) < HierarchyKey(a);
}

Camera* Canvas::uiCamera() {
    // A destroyed camera is replaced on the next call, which each layout pass makes.
    if (Camera* cam = CameraRef().Get(); cam && !cam->isDestroying()) return cam;
    GameObject* go = GameObject::Create("UI Camera");
    go->layer = Layers::UI;
    DontDestroyOnLoad(go);
    Camera* cam = go->AddComponent<Camera>();
    cam->depth = kCameraDepth;
    cam->cullingMask = Layers::Mask(Layers::UI);
    cam->clearColor = false;
    cam->orthographicSize = std::max(1, Camera::screenHeight()) * 0.5f;
    CameraRef() = cam;
    return cam;
}

}  // namespace engine
