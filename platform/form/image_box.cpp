/*
 * Keeps the box's rectangle at the size of its picture and requests a repaint with each new one.
 */
#include "platform/form/image_box.hpp"

#include "platform/form/blit.hpp"

namespace brelmo::platform {

ImageBox::ImageBox(std::string name, Rect rect) : Control(std::move(name), ControlKind::Windowless, rect) {}

void ImageBox::set_picture(Picture picture) {
  // set_rect returns early for a picture of equal size, so repainting cannot be left to it.
  Invalidate();
  picture_ = std::move(picture);
  const Rect old = rect();
  set_rect({old.x, old.y, picture_->width(), picture_->height()});
  Invalidate();
}

void ImageBox::Paint(Picture& canvas, Rect clip) const {
  if (picture_) Blit(canvas, *picture_, {rect().x, rect().y}, clip.intersect(rect()));
}

}  // namespace brelmo::platform
