// A temporary game folder of a test's own, removed with everything in it when
// the test ends, so tests can run side by side.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brelmo::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The names of the entries in `folder`, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// Makes `folder` the current folder for its lifetime (the packs find the
// game's database in the current folder), and restores the one before.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace brelmo::testing
