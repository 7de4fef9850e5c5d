#include "platform/form/label.hpp"

#include "platform/form/blit.hpp"

namespace brelmo::platform {

Label::Label(std::string name, Rect rect, const Font& font, Alignment alignment, std::uint32_t fore_colour,
             std::string caption)
    : Control(std::move(name), ControlKind::Windowless, rect),
      font_(&font),
      alignment_(alignment),
      fore_colour_(fore_colour),
      caption_(std::move(caption)) {}

void Label::set_caption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
}

void Label::set_fore_colour(std::uint32_t colour) {
  if (colour == fore_colour_) return;
  fore_colour_ = colour;
  Invalidate();
}

void Label::Paint(Picture& canvas, Rect clip) const {
  if (caption_.empty()) return;
  const Rect box = rect();
  const Argb colour = ArgbFromColourValue(fore_colour_);
  const Rect shown = box.intersect(canvas.bounds());
  if (shown.intersect(clip) == shown) {
    font_->Draw(canvas, caption_, colour, box, alignment_);
    return;
  }
  // Only part of the label may change: lay the text out over the whole label
  // on a copy, so the wrapping is the same, then copy back the clipped part.
  Picture scratch(box.w, box.h, 0);
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x)
      if (canvas.bounds().contains({box.x + x, box.y + y})) scratch.set_pixel(x, y, canvas.pixel(box.x + x, box.y + y));
  font_->Draw(scratch, caption_, colour, {0, 0, box.w, box.h}, alignment_);
  Blit(canvas, scratch, {box.x, box.y}, clip);
}

}  // namespace brelmo::platform
