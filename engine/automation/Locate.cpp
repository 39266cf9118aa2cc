/*
 * Works out where an object appears in window pixels and what text it shows, for code that aims
 * input or checks the screen. A UI object answers with its screen rectangle, while others are
 * projected through the camera chosen for their layer. Results go to the out parameter and the
 * return value is a verdict, so a position can be filled in although the object is not visible.
 */
#include "engine/automation/Locate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace engine {
namespace {

// The camera that draws objects of this layer: the first active one (by depth) whose mask has it.
Camera* CameraFor(const GameObject* object) {
    for (Camera* cam : Camera::all())
        if (cam->cullingMask & Layers::Mask(object->layer)) return cam;
    // Reached when no camera's mask has the layer; the caller still checks the result for null.
    return Camera::main();
}

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < Camera::screenWidth() && p.y < Camera::screenHeight();
}

}  // namespace

bool ObjectScreenCentre(GameObject* object, Vec2& centre) {
    if (!object) return false;
    if (auto rect = UiScreenRect(object)) {
        centre = rect->center();
        return UiIsVisible(object);
    }
    Camera* cam = CameraFor(object);
    // World objects: the centre of what they draw, else their position.
    Rect bounds;
    // The first renderer that reports bounds wins; bounds of several renderers are not merged.
    bool haveBounds = false;
    for (auto& c : object->components()) {
        auto* r = dynamic_cast<Renderer*>(c.get());
        if (r && r->WorldBounds(bounds)) {
            haveBounds = true;
            break;
        }
    }
    Vec2 world = haveBounds ? bounds.center() : object->transform().position();
    if (!cam) {
        centre = world;
        return false;
    }
    centre = cam->WorldToScreenPoint(world);
    bool drawn = true;
    // An object without a renderer of its own counts as drawn.
    if (auto* r = object->GetComponent<Renderer>()) drawn = r->visible && r->enabled();
    return object->activeInHierarchy() && drawn && OnScreen(centre);
}

// A Text anywhere in the subtree is preferred to a TextRenderer, even one on the object itself.
bool ObjectText(GameObject* object, std::string& text) {
    if (!object) return false;
    if (auto* t = object->GetComponentInChildren<Text>()) {
        text = t->PlainText();
        return true;
    }
    if (auto* t = object->GetComponentInChildren<TextRenderer>()) {
        text.clear();
        if (t->richText) {
            for (const auto& run : ParseRichText(t->text, t->color)) text += run.text;
        } else {
            text = t->text;
        }
        return true;
    }
    return false;
}

}  // namespace engine
