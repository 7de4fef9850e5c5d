// The window's controls that are never drawn: the picture clip holding the
// sprite sheet, and the data connections to the game's database.
#pragma once

#include <string>

#include "platform/data/data_connection.hpp"
#include "platform/form/control.hpp"
#include "platform/picture/picture_clip.hpp"

namespace brelmo::pack {

class PictureClipControl : public platform::Control {
 public:
  PictureClipControl(std::string name, platform::PictureClip clip)
      : Control(std::move(name), platform::ControlKind::Hidden, {}), clip_(std::move(clip)) {}
  platform::Picture GraphicCell(std::int16_t index) const { return clip_.GraphicCell(index); }

 private:
  platform::PictureClip clip_;
};

class DataControl : public platform::Control {
 public:
  explicit DataControl(platform::DataConnectionSettings settings)
      : Control(settings.name, platform::ControlKind::Hidden, {}), connection_(std::move(settings)) {
    set_visible(false);
  }
  platform::DataConnection& connection() { return connection_; }

 private:
  platform::DataConnection connection_;
};

}  // namespace brelmo::pack
