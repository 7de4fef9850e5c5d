// A label: transparent text that wraps at word boundaries within its width and
// is cut off below its height. It never grows with its text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/form/control.hpp"
#include "platform/text/font.hpp"

namespace brelmo::platform {

class Label : public Control {
 public:
  Label(std::string name, Rect rect, const Font& font, Alignment alignment, std::uint32_t fore_colour,
        std::string caption);

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);

  // A Windows colour value, 0x00BBGGRR.
  std::uint32_t fore_colour() const { return fore_colour_; }
  void set_fore_colour(std::uint32_t colour);

  const Font& font() const { return *font_; }
  Alignment alignment() const { return alignment_; }

  void Paint(Picture& canvas, Rect clip) const override;

 private:
  const Font* font_;
  Alignment alignment_;
  std::uint32_t fore_colour_;
  std::string caption_;
};

}  // namespace brelmo::platform
