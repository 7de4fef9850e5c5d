// The resources every pack carries, compiled into the program: nothing is read
// from disk. A resource that is not there throws ResourceError.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace brelmo::resources {

class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A custom resource by type name and integer id: ("KVO_SOUND", 10) and ("KVO_SOUND", 11).
std::span<const std::uint8_t> CustomResource(std::string_view type, int id);

// A bitmap resource by id (20 to 23): a device-independent bitmap without file header.
std::span<const std::uint8_t> BitmapResource(int id);

// The pictures of the window's layout.
enum class LayoutPicture { Background, WindowIcon, Package, DragIcon, SpriteSheet };
std::span<const std::uint8_t> LayoutPictureBytes(LayoutPicture picture);

}  // namespace brelmo::resources
