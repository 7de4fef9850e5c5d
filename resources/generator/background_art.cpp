// Composes the background from its parts, back to front.
#include "resources/generator/background_art.hpp"

#include "resources/generator/background_parts.hpp"

namespace brelmo::generator {

RgbImage RenderBackground() {
  using namespace background;
  Canvas canvas(kBackgroundWidth, kBackgroundHeight, Rgb8(9, 10, 14));
  DrawWalls(canvas);
  DrawMachinery(canvas);
  DrawMachineBay(canvas);
  DrawCircle(canvas);
  // The cable starts at the circle's housing and passes over the bay, so it has to follow both;
  // drawn earlier, it would be painted over.
  DrawCable(canvas);
  DrawScreenPanel(canvas);
  DrawVioletBar(canvas);
  DrawProductName(canvas);
  DrawCompartments(canvas);
  DrawBolt(canvas);
  DrawGameTitle(canvas);
  return canvas.ToImage();
}

}  // namespace brelmo::generator
