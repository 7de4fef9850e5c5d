// Every resource file the packs carry, as the generator writes them: names
// match the list in resources/CMakeLists.txt, which embeds them in that order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brelmo::generator {

struct ResourceFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Draws, synthesises and encodes them all. Throws std::runtime_error when a
// resource does not come out at the size the packs rely on.
std::vector<ResourceFile> BuildResourceFiles();

}  // namespace brelmo::generator
