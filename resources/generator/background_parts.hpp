// The parts of the background, each drawn where the window's controls
// expect it; RenderBackground paints them back to front.
#pragma once

#include "resources/generator/canvas.hpp"

namespace brelmo::generator::background {

// Where the parts lie, in pixels of the background.
inline constexpr Vec2 kCircleCentre{89.5, 73.5};
inline constexpr double kDiscRadius = 65;
inline constexpr double kRimRadius = 71;
inline constexpr Box kScreenPanel{283, 22, 461, 149};
inline constexpr Box kVioletBar{279, 180, 467, 200};
inline constexpr Box kSlot{306, 184, 465, 196};
inline constexpr Box kVioletSquare{281, 150, 305, 179};
inline constexpr Box kProductName{215, 210, 401, 271};
inline constexpr double kFloorLineY = 291;
inline constexpr Box kGameTitle{303, 341, 399, 358};

void DrawWalls(Canvas& canvas);
void DrawMachinery(Canvas& canvas);
void DrawCircle(Canvas& canvas);
void DrawScreenPanel(Canvas& canvas);
void DrawVioletBar(Canvas& canvas);
void DrawMachineBay(Canvas& canvas);
void DrawCable(Canvas& canvas);
void DrawProductName(Canvas& canvas);
void DrawCompartments(Canvas& canvas);
void DrawBolt(Canvas& canvas);
void DrawGameTitle(Canvas& canvas);

}  // namespace brelmo::generator::background
