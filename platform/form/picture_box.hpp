// A picture box: a child layer above every windowless control. With auto-size
// on it takes its picture's size plus its border, keeping its corner. With
// automatic drag, pressing the button on it starts a drag at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/form/control.hpp"

namespace brelmo::platform {

struct PictureBoxStyle {
  int border = 0;                        // pixels of flat border on each side
  std::uint32_t border_colour = 0;       // Windows colour value
  std::uint32_t back_colour = 0;         // Windows colour value
  bool auto_size = true;
};

class PictureBox : public Control {
 public:
  PictureBox(std::string name, Rect rect, PictureBoxStyle style);

  const std::optional<Picture>& picture() const { return picture_; }
  // Replaces the picture; the one held before is released.
  void set_picture(Picture picture);

  const PictureBoxStyle& style() const { return style_; }

  // Automatic drag: the icon that stands in for the pointer while dragging.
  void set_drag_icon(Picture icon) { drag_icon_ = std::move(icon); }
  const std::optional<Picture>& drag_icon() const { return drag_icon_; }
  bool drags_automatically() const { return drag_icon_.has_value(); }

  void Paint(Picture& canvas, Rect clip) const override;

 private:
  PictureBoxStyle style_;
  std::optional<Picture> picture_;
  std::optional<Picture> drag_icon_;
};

}  // namespace brelmo::platform
