// The capsule turning in the circle: one cell of the sprite sheet per tick.
#include "pack/brelmo_window.hpp"

namespace brelmo::pack {

void BrelmoWindow::Timer1_Timer() {
  if (Animating == 1) AdvanceAnimation();
}

void BrelmoWindow::AdvanceAnimation() {
  CellIndex = static_cast<std::int16_t>(CellIndex + 1);
  if (CellIndex == 9) CellIndex = 0;
  Picture1.set_picture(PictureClip1.GraphicCell(CellIndex));
}

}  // namespace brelmo::pack
