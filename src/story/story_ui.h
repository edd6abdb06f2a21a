#pragma once
// What the story's scenes add to the scene kit: pictures and buttons that fall back to a
// flat colour (or nothing) while their picture does not exist, so a screen stays readable
// before its art lands.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tisa::story::ui {

// The star places of the win pop-up's picture (Image/ui/popup_win), from its centre.
inline constexpr engine::Vector2 kWinStarPlaces[3] = {{-180, 30}, {0, 60}, {180, 30}};

// A picture "Image/..."; while it is missing, a flat `fallback` (clear: nothing at all).
engine::Image* MakePicture(engine::Parent parent, std::string name, const engine::Box& box, std::string_view picture,
                           engine::Color fallback);
// A button on a picture; while the picture is missing, a flat `fallback` box with the
// caption of the localisation key `key` (when not empty), `fallbackWidth` wide when given.
engine::Button* MakePictureButton(engine::Parent parent, std::string name, const engine::Box& box,
                                  std::string_view picture, engine::Color fallback, std::string key,
                                  std::function<void()> onClick, float fallbackWidth = 0);

}  // namespace tisa::story::ui
