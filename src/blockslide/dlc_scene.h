#pragma once
// The block-slide board scene "08.DLCScene": a camera 20 units high over the chapter's
// picture, the board root "BackGround" (design units, scaled 1/54) whose first child is the
// 1400 x 660 game window, the piece templates, the grid data with both controllers, the
// petals, the menu and restart buttons, the one-star win pop-up and the notice shown when a
// stage cannot be played.
namespace tisa::engine {
class World;
}

namespace tisa::blockslide {

// World units per design pixel under the board camera.
inline constexpr float kBoardUnitsPerPixel = 1.0f / 54.0f;
// Picture pixels per template unit: every piece is 4 units a cell.
inline constexpr float kPixelsPerUnit = 64.0f;

void BuildDLCScene(engine::World& world);

}  // namespace tisa::blockslide
