#pragma once
// The part of the window the play HUD leaves clear for the picture. The items bar and the HUD
// buttons take presses, so a sticker dropped on a silhouette under them is a drop on the
// interface, and a silhouette under them cannot be seen whole: the camera keeps the picture
// inside the clear part rather than inside the whole window (CameraController).
//
// The clear part is the largest rectangle of the window that no control overlaps, given as its
// distances from the window's edges (insets). It is read from the HUD's real layout at run time,
// so a HUD laid out differently for another window shape needs nothing here.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Window pixels taken at each edge of the window.
struct ScreenInsets {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

// The largest rectangle of a `screen`-sized window (pixels, origin top-left, y down) that
// overlaps none of `covered` (the same space; parts outside the window are ignored), as insets.
// Of rectangles of equal area the one found first in left, top, right, bottom order wins, so the
// answer does not depend on the order of `covered`.
ScreenInsets ClearInsets(engine::Vec2 screen, const std::vector<engine::Rect>& covered);

// The window rectangle (origin top-left) that `insets` leave of a `screen`-sized window.
engine::Rect ClearScreenRect(engine::Vec2 screen, const ScreenInsets& insets);

// The window rectangles of what takes presses under `hudRoot`: its active, enabled raycast
// targets (the bar, the buttons) outside any CanvasGroup that lets presses through. A control
// over the window's centre (a full-window mask) frames nothing and is left out.
std::vector<engine::Rect> HudControlRects(const engine::GameObject& hudRoot);

// ClearInsets of the current window and the HUD's controls, from the HUD's layout as it stands.
ScreenInsets HudInsets(const engine::GameObject& hudRoot);
