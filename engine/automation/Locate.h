#pragma once
// Where an object is on screen and what text it shows, as scripts see it.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// The object's on-screen centre (window pixels) through the camera that draws it; returns
// whether it is visible: active, not faded out, on screen and not masked away.
bool ObjectScreenCentre(GameObject* object, Vec2& centre);
// The text shown by the object or its first text-bearing descendant.
bool ObjectText(GameObject* object, std::string& text);

}  // namespace engine
