// brelmo_sample_db <path>: creates a sample of the game's database at <path>
// for trying the packs out; never replaces an existing file.
#include <cstdio>
#include <exception>

#include "tools/sample_db/sample_database.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brelmo_sample_db <path of the new qelmar7.zdb>\n");
    return 2;
  }
  try {
    brelmo::tools::CreateSampleDatabase(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brelmo_sample_db: %s\n", e.what());
    return 1;
  }
  std::printf("brelmo_sample_db: created %s\n", argv[1]);
  return 0;
}
