// Assembles the resource files from the pictures, the sprite sheet and the
// waves, and checks each against the size the packs rely on.
#include "resources/generator/resource_set.hpp"

#include <stdexcept>

#include "resources/generator/background_art.hpp"
#include "resources/generator/bmp_encoder.hpp"
#include "resources/generator/icon_art.hpp"
#include "resources/generator/item_pictures.hpp"
#include "resources/generator/package_art.hpp"
#include "resources/generator/sprite_sheet.hpp"
#include "resources/generator/waves.hpp"

namespace brelmo::generator {

namespace {

// Renders, encodes and checks each resource, then returns them in the order they were pushed.
// Bitmaps are checked twice: Sized compares the pixel dimensions before encoding, and Checked
// compares the byte count afterwards. Icons and waves go through Checked alone. Either check
// throws, so the caller gets the complete list or nothing.
ResourceFile Checked(std::string name, std::vector<std::uint8_t> bytes, std::size_t expected_size) {
  if (bytes.size() != expected_size) {
    throw std::runtime_error(name + " came out at " + std::to_string(bytes.size()) + " bytes, not " +
                             std::to_string(expected_size));
  }
  return {std::move(name), std::move(bytes)};
}

// The byte count cannot replace this check. Bitmap rows are padded to a multiple of four bytes, so
// rows of 67 and 68 pixels both take 204 bytes, and a 68 x 68 picture would pass Checked as 67 x
// 68.
RgbImage Sized(RgbImage image, int width, int height, const char* what) {
  if (image.width != width || image.height != height) {
    throw std::runtime_error(std::string(what) + " came out at " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + ", not " + std::to_string(width) + " x " +
                             std::to_string(height));
  }
  return image;
}

}  // namespace

std::vector<ResourceFile> BuildResourceFiles() {
  // The sprite sheet's header gives no resolution; all other bitmaps give 72 dpi.
  constexpr std::int32_t kDpi72 = kPixelsPerMetre72Dpi;
  constexpr std::size_t kIconFileBytes = 766;
  std::vector<ResourceFile> files;
  // The 54 bytes are the 14-byte file header and the 40-byte info header. A row of 480 * 3 = 1440
  // bytes is already a multiple of four and needs no padding.
  files.push_back(Checked("background.bmp",
                          EncodeBitmapFile(Sized(RenderBackground(), 480, 360, "the background"), kDpi72),
                          54 + 480 * 3 * 360));
  files.push_back(Checked("window_icon.ico", EncodeIcon(QuantizeIcon(RenderWindowIcon())), kIconFileBytes));
  // A row holds 67 * 3 = 201 bytes, padded to 204.
  files.push_back(Checked("package.bmp", EncodeBitmapFile(Sized(RenderPackage(), 67, 68, "the package"), kDpi72),
                          54 + 204 * 68));
  files.push_back(Checked("drag_icon.ico", EncodeIcon(QuantizeIcon(RenderDragIcon())), kIconFileBytes));
  // Rows of 582 * 3 = 1746 bytes are padded to 1748, and 1748 * 420 + 54 = 734214.
  files.push_back(Checked("sprite_sheet.bmp",
                          EncodeBitmapFile(Sized(RenderSpriteSheet(), 582, 420, "the sprite sheet"), 0), 734214));
  // A .dib lacks the 14-byte file header, so the size is 40 + 144 * 48 = 6952.
  files.push_back(Checked("bitmap_20.dib",
                          EncodeDeviceIndependentBitmap(Sized(RenderCanisters(), 48, 48, "picture 20"), kDpi72), 6952));
  // With padded rows this is 40 + 204 * 68 = 13912, as for the next two pictures.
  files.push_back(Checked("bitmap_21.dib",
                          EncodeDeviceIndependentBitmap(Sized(RenderMedicineJar(), 67, 68, "picture 21"), kDpi72),
                          13912));
  files.push_back(Checked("bitmap_22.dib",
                          EncodeDeviceIndependentBitmap(Sized(RenderWorkshopParts(), 67, 68, "picture 22"), kDpi72),
                          13912));
  files.push_back(Checked("bitmap_23.dib",
                          EncodeDeviceIndependentBitmap(Sized(RenderArtefact(), 67, 68, "picture 23"), kDpi72), 13912));
  files.push_back(Checked("kvo_sound_10.wav", MakeClickWave(), 20352));
  files.push_back(Checked("kvo_sound_11.wav", MakeRevealWave(), 141220));
  return files;
}

}  // namespace brelmo::generator
