// The reveal in the real pack nº 5 (series Nº3, slot 1, the scientist): the
// package dragged onto the circle with the mouse, what the screen then shows,
// the capsule turning cell by cell, and the reveal sound reaching the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pack/brelmo_window.hpp"
#include "platform/picture/bitmap_loader.hpp"
#include "resources/resources.hpp"
#include "tests/e2e/support/picture_compare.hpp"
#include "tests/e2e/support/screenshot.hpp"
#include "tests/e2e_road/capsule_cells.hpp"
#include "tests/e2e_road/device_sound.hpp"
#include "tests/e2e_road/road_fixture.hpp"

namespace brelmo::e2e::road {
namespace {

using platform::Argb;
using platform::Picture;
using platform::Rect;

constexpr int kScientistPack = 5;

class RevealRoadTest : public RoadTest {
 protected:
  void SetUp() override { Start(kScientistPack, Game::kFreshSample); }
};

// Picture `id` as the box at `place` shows it: cut at the window's bottom,
// and from `first_row` on, below the caption that overlaps its top.
struct BoxCase {
  const char* box;
  int id;
  platform::Point place;
  int first_row;
};

const BoxCase kBoxes[] = {
    {"Caixa1", 21, {15, 299}, 11},
    {"Caixa2", 20, {114, 299}, 11},
    {"Caixa3", 20, {220, 299}, 12},
};

// Texts the drop brings up, where they stand.
struct TextCase {
  const char* what;
  Rect where;
};

const TextCase kTexts[] = {
    {"the hint in the status text", {293, 76, 158, 37}},
    {"the series caption", {225, 154, 41, 20}},
    {"ACTIVAR", {307, 183, 155, 15}},
};

// The category captions, and whether the drop turns them blue.
struct CaptionCase {
  const char* caption;
  Rect where;
  bool blue;
};

const CaptionCase kCaptions[] = {
    {"HOSPITAL", {2, 297, 79, 13}, true},
    {"OFICINA", {99, 297, 79, 13}, false},
    {"ARTEFACTO", {203, 298, 79, 13}, false},
};

// Blue text on the dark floor: blue well above red and green.
bool Bluish(Argb p) {
  const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return b >= 96 && b > 2 * std::max(r, g) + 32;
}

int CountBluish(const Picture& screen, Rect where) {
  int count = 0;
  for (int y = where.y; y < where.y + where.h; ++y)
    for (int x = where.x; x < where.x + where.w; ++x) count += Bluish(screen.pixel(x, y)) ? 1 : 0;
  return count;
}

TEST_F(RevealRoadTest, DropShowsTheScientistsItem) {
  const Picture start = pack().Capture();
  DropPackage();
  Picture shown;
  ASSERT_TRUE(ShowsTwin("revealed", 4s, &shown));
  KeepPicture("revealed-pack", shown);

  // The twin shows what the reveal of slot 1 must show...
  const pack::BrelmoWindow& w = twin().window();
  EXPECT_FALSE(w.Pack1.visible());
  EXPECT_EQ(w.Label4.caption(), "Este Item Restabelece o Cientista: Saúde");
  EXPECT_TRUE(w.Numero.visible());
  EXPECT_EQ(w.Numero.caption(), "Nº3");
  EXPECT_TRUE(w.Usar.visible());
  EXPECT_EQ(w.Usar.caption(), "ACTIVAR");
  EXPECT_EQ(w.Label1.fore_colour(), pack::colours::kBlue);
  EXPECT_EQ(w.Label2.fore_colour(), pack::colours::kGrey);
  EXPECT_EQ(w.Label3.fore_colour(), pack::colours::kGrey);

  // ...and the screen shows it of itself: the pictures in their boxes,
  for (const BoxCase& c : kBoxes) {
    const Picture picture = platform::LoadDeviceIndependentBitmap(resources::BitmapResource(c.id));
    const int rows = std::min(picture.height(), 362 - c.place.y) - c.first_row;
    const Rect part{0, c.first_row, picture.width(), rows};
    const Picture on_screen = Crop(shown, {c.place.x, c.place.y + c.first_row, part.w, part.h});
    EXPECT_TRUE(ComparePictures(Crop(picture, part), on_screen, 2).same())
        << c.box << " does not show picture " << c.id;
  }
  // the texts where there were none before,
  for (const TextCase& c : kTexts)
    EXPECT_FALSE(ComparePictures(Crop(start, c.where), Crop(shown, c.where), 2).same())
        << c.what << " did not appear";
  // and HOSPITAL alone turned blue.
  for (const CaptionCase& c : kCaptions) {
    EXPECT_EQ(CountBluish(start, c.where), 0) << c.caption << " was blue before the drop";
    if (c.blue) {
      EXPECT_GT(CountBluish(shown, c.where), 10) << c.caption << " is not blue";
    } else {
      EXPECT_EQ(CountBluish(shown, c.where), 0) << c.caption << " is blue";
    }
  }
}

TEST_F(RevealRoadTest, CapsuleTurnsOnFromCellTwoOneCellATick) {
  std::vector<Picture> parts;
  for (std::int16_t n = 0; n < kCellCount; ++n)
    parts.push_back(VisiblePart(twin().window().PictureClip1.GraphicCell(n)));
  for (int a = 0; a < kCellCount; ++a)
    for (int b = a + 1; b < kCellCount; ++b)
      ASSERT_FALSE(parts[a] == parts[b]) << "cells " << a << " and " << b << " look alike on the screen";

  const Clock::time_point dropped = DropPackage();
  ASSERT_TRUE(ShowsTwin("revealed"));
  std::vector<Sighting> sightings;
  while (Clock::now() - dropped < 2500ms) {
    const Picture screen = pack().Capture();
    const Clock::time_point seen_by = Clock::now();
    const std::optional<int> cell = CellShown(screen, parts);
    if (!cell) {
      std::filesystem::create_directories(PictureFolder());
      SavePng(screen, PictureFolder() / "no-cell.png");
      FAIL() << "the circle shows no cell of the sheet " << (seen_by - dropped) / 1ms << " ms after the drop; see "
             << PictureFolder();
    }
    sightings.push_back({*cell, seen_by});
  }
  std::string seen;
  for (const Sighting& s : sightings) seen += std::to_string(s.cell) + " ";
  EXPECT_TRUE(FollowsTheCells(2, dropped, sightings, 250ms, 4)) << "cells seen: " << seen;
}

TEST_F(RevealRoadTest, RevealSoundReachesTheDevice) {
  // The window has been up a while, and nothing has played.
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(pack().SoundPlayed()) << "a sound played before the drop";

  DropPackage();
  const std::vector<std::uint8_t> reveal = DeviceSamples(11);
  bool reached = false;
  for (auto until = Clock::now() + 5s; !reached && Clock::now() < until;) {
    std::this_thread::sleep_for(100ms);
    reached = ReachedTheDevice(sound_file(), reveal);
  }
  EXPECT_TRUE(reached) << "sound 11 never reached the device whole";
  EXPECT_FALSE(ReachedTheDevice(sound_file(), DeviceSamples(10))) << "the click sound played on a drop";
}

}  // namespace
}  // namespace brelmo::e2e::road
