#pragma once
// Questions asked about interface objects from outside the interface (automation, tools):
// where an element is on screen and whether a player can see it. Plus the usual way to make one.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A new object on the UI layer with a RectTransform, under `parent` (or a root when null).
GameObject* CreateUiObject(std::string name, Transform* parent);

// The element's rect in window pixels (its bounding box; x,y is the top-left corner), laid out
// for the current window. Empty for objects without a RectTransform.
std::optional<Rect> UiScreenRect(GameObject* object);

// Active in the hierarchy, under an enabled canvas, not faded out by CanvasGroups (alpha > 0),
// not scaled to nothing, and at least partly on screen and inside its masks.
bool UiIsVisible(GameObject* object);

}  // namespace engine
