#pragma once
// The parts every dialog popup is made of, so they all look like one game: a dim backdrop that
// takes every press, a cream panel with a coral title ribbon, a round close button at the panel's
// corner, big rounded buttons with a label, value sliders with a green fill and a gold knob.
// Sizes are canvas units of the 1080x1920 reference; every panel fits the reference's width and a
// landscape window's height once the canvas has scaled it.

#include <string>

#include "engine/core/Strings.h"

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Transform;
class UIImage;
}  // namespace engine

namespace popupkit {

struct Frame {
    engine::GameObject* root = nullptr;  // the popup's object, stretched over its container
    engine::UIImage* panel = nullptr;    // the dialog box; content goes under it
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;  // "Button Close", at the panel's top-right corner
};

// A popup object named `name` with its backdrop and a panel of `size` holding `title`.
Frame MakeFrame(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                const std::string& title);
Frame MakeFrame(const std::string& name, engine::Transform* parent, engine::Vec2 size, engine::TextKey title);

// A labelled button named `name` (art: "ui/play/button_green", "ui/play/button_blue"); it plays
// the button sound when clicked.
engine::Button* MakeButton(const char* name, engine::Transform* parent, const std::string& label,
                           const char* art, engine::Vec2 pos, engine::Vec2 size = {360, 150});
engine::Button* MakeButton(const char* name, engine::Transform* parent, engine::TextKey label,
                           const char* art, engine::Vec2 pos, engine::Vec2 size = {360, 150});

// A round icon button named `name` (the win and play-again popups' View and Download), with the
// icon "ui/play/<icon>"; it plays the button sound when clicked.
engine::Button* MakeRoundButton(const char* name, engine::Transform* parent, const char* icon,
                                engine::Vec2 pos);

// A 0..1 slider named `name`, `width` long.
engine::Slider* MakeSlider(const char* name, engine::Transform* parent, engine::Vec2 pos, float width);

// An icon from "ui/play/<icon>" in a square of `side` units.
engine::UIImage* MakeIcon(const char* name, engine::Transform* parent, const char* icon, engine::Vec2 pos,
                          float side);

}  // namespace popupkit
