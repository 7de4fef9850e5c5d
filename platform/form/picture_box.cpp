/*
 * Paints a box as border, back colour and picture, one over the other, and with auto_size fits the
 * box around each new picture.
 */
#include "platform/form/picture_box.hpp"

#include "platform/form/blit.hpp"

namespace brelmo::platform {

PictureBox::PictureBox(std::string name, Rect rect, PictureBoxStyle style)
    : Control(std::move(name), ControlKind::Windowed, rect), style_(style) {}

void PictureBox::set_picture(Picture picture) {
  Invalidate();
  picture_ = std::move(picture);
  if (style_.auto_size) {
    const Rect old = rect();
    // A picture of 32 by 20 with a border of 1 makes a box of 34 by 22.
    set_rect({old.x, old.y, picture_->width() + 2 * style_.border, picture_->height() + 2 * style_.border});
  }
  Invalidate();
}

void PictureBox::Paint(Picture& canvas, Rect clip) const {
  const Rect box = rect();
  const Rect area = clip.intersect(box);
  // This fills the whole box; the back colour then covers all but the frame.
  if (style_.border > 0) FillRect(canvas, box, ArgbFromColourValue(style_.border_colour), area);
  const int b = style_.border;
  const Rect inside{box.x + b, box.y + b, box.w - 2 * b, box.h - 2 * b};
  FillRect(canvas, inside, ArgbFromColourValue(style_.back_colour), area);
  if (picture_) Blit(canvas, *picture_, {inside.x, inside.y}, area.intersect(inside));
}

}  // namespace brelmo::platform
