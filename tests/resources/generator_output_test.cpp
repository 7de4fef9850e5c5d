// The generator gives the same bytes on every run, and they are exactly what
// the programs carry: the embedded resources and the whole section
// .brelmo_resources, which holds nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "resources/resources.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::resources {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives no bytes, which then shows as a difference in the comparison.
Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::map<std::string, Bytes> RunGenerator(const std::filesystem::path& folder) {
  // The single quotes let the shell take paths with spaces as one word. A path that itself held a
  // single quote would break the command.
  const std::string command = std::string("'") + BRELMO_ARTWORK_PROGRAM + "' '" + folder.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::map<std::string, Bytes> files;
  // Collects whatever the run left in the folder, so an unexpected extra file changes the count
  // that the caller checks.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

// The resources in the order the section holds them, by the names the generator writes.
std::vector<std::pair<std::string, std::span<const std::uint8_t>>> Embedded() {
  // The order matters to the section test, which joins these bytes one after another. The other
  // test looks them up by name. A new resource needs its entry at the place it has in the section.
  return {
      {"background.bmp", LayoutPictureBytes(LayoutPicture::Background)},
      {"window_icon.ico", LayoutPictureBytes(LayoutPicture::WindowIcon)},
      {"package.bmp", LayoutPictureBytes(LayoutPicture::Package)},
      {"drag_icon.ico", LayoutPictureBytes(LayoutPicture::DragIcon)},
      {"sprite_sheet.bmp", LayoutPictureBytes(LayoutPicture::SpriteSheet)},
      {"bitmap_20.dib", BitmapResource(20)},
      {"bitmap_21.dib", BitmapResource(21)},
      {"bitmap_22.dib", BitmapResource(22)},
      {"bitmap_23.dib", BitmapResource(23)},
      {"kvo_sound_10.wav", CustomResource("KVO_SOUND", 10)},
      {"kvo_sound_11.wav", CustomResource("KVO_SOUND", 11)},
  };
}

TEST(GeneratorOutput, TwoRunsGiveTheSameBytesAndTheyAreTheEmbeddedOnes) {
  testing::TempFolder first, second;
  const auto a = RunGenerator(first.path());
  const auto b = RunGenerator(second.path());
  const auto embedded = Embedded();
  ASSERT_EQ(a.size(), embedded.size());
  ASSERT_EQ(b.size(), embedded.size());
  for (const auto& [name, bytes] : embedded) {
    // Fatal, because at() below would throw for a missing name.
    ASSERT_TRUE(a.count(name) && b.count(name)) << name;
    // Compared inside EXPECT_TRUE so that a difference does not print whole pictures into the log.
    EXPECT_TRUE(a.at(name) == b.at(name)) << name << " differs between two runs";
    EXPECT_TRUE(a.at(name) == Bytes(bytes.begin(), bytes.end())) << name << " differs from the embedded bytes";
  }
}

TEST(GeneratorOutput, FailsWithoutAFolderOrWithAFileInItsPlace) {
  testing::TempFolder folder;
  const std::string program = std::string("'") + BRELMO_ARTWORK_PROGRAM + "'";
  EXPECT_NE(std::system((program + " 2>/dev/null").c_str()), 0) << "no folder given";
  // The temporary stream is closed at the end of this statement, so the file is in place before
  // the program runs.
  std::ofstream(folder / "file") << "in the way";
  EXPECT_NE(std::system((program + " '" + (folder / "file").string() + "' 2>/dev/null").c_str()), 0);
}

TEST(ResourceSection, HoldsExactlyTheResourcesOneAfterAnother) {
  testing::TempFolder folder;
  const auto section = folder / "section.bin";
  // This test program links the resources like every pack does.
  const auto program = std::filesystem::read_symlink("/proc/self/exe");
  // objcopy rewrites its input when given no output file, so it is sent to a copy that nobody
  // reads.
  const std::string command = std::string("'") + BRELMO_OBJCOPY + "' --dump-section .brelmo_resources='" +
                              section.string() + "' '" + program.string() + "' '" + (folder / "copy").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Bytes dumped = ReadFile(section);

  // Each resource starts at a multiple of 4, with zeros filling the gap before it: after 766 bytes
  // come two zeros. Nothing is added after the last one, so the sizes must agree exactly.
  Bytes expected;
  for (const auto& [name, bytes] : Embedded()) {
    while (expected.size() % 4 != 0) expected.push_back(0);
    expected.insert(expected.end(), bytes.begin(), bytes.end());
  }
  ASSERT_EQ(dumped.size(), expected.size());
  EXPECT_TRUE(dumped == expected);
}

}  // namespace
}  // namespace brelmo::resources
