// brelmo_artwork: writes every resource file the packs carry into the folder
// named on its command line. The build runs it and embeds what it writes.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "resources/generator/resource_set.hpp"

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& file : brelmo::generator::BuildResourceFiles()) WriteFile(folder / file.name, file.bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brelmo_artwork: %s\n", e.what());
    return 1;
  }
  return 0;
}
