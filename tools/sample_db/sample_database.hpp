// A sample of the game's database "qelmar7.zdb" for trying the packs out: the
// crew, the ship's modules and its stocks, all in need of what the items give.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace brelmo::tools {

class SampleDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Creates the sample database at `path`. Never replaces anything: throws
// SampleDatabaseError when `path` exists (it is left as it was) or the file
// cannot be made. The file is built beside `path` under a temporary name and
// appears whole or not at all.
void CreateSampleDatabase(const std::filesystem::path& path);

}  // namespace brelmo::tools
