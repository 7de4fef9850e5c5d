// The drop of the package on the circle, and the capsule that then turns.
#include <gtest/gtest.h>

#include <string>

#include "pack/brelmo_window.hpp"
#include "platform/picture/bitmap_loader.hpp"
#include "resources/resources.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo {
namespace {

using platform::Point;
using platform::Rect;
using testing::HeadlessPack;
using testing::PendingEvent;
namespace spots = testing::spots;

// Decodes the expected picture from the same resource, so the comparison is by content.
platform::Picture Bitmap(int id) { return platform::LoadDeviceIndependentBitmap(resources::BitmapResource(id)); }

// The tag decides the slot, while the hint depends on the pack: packs 7 and 13 both use Pacote3
// and slot 3, yet expect different hints.
struct RevealCase {
  const char* name;
  int pack;          // a pack whose own tag is the slot's
  const char* tag;   // the tag the package carries at the drop
  std::int16_t slot; // 0: matches nothing
  const char* hint;
};

class RevealTest : public ::testing::TestWithParam<RevealCase> {
 protected:
  testing::TempFolder folder;
};

// Every case checks what a drop always does, then splits: an unmatched tag ends after showing that
// nothing more happened, and a matched one goes on to the boxes, captions and sound.
TEST_P(RevealTest, DropOnTheCircle) {
  const RevealCase& c = GetParam();
  HeadlessPack pack(c.pack, folder.path());
  pack::BrelmoWindow& w = pack.window();
  // Replaces the tag after the window is built, so the slot has to come from what the package
  // carries at the drop and not from the pack number.
  w.Pack1.set_tag(c.tag);
  // Puts the drag hint into Label4 first. The unmatched cases rely on it to show that the drop
  // leaves the text alone.
  pack.MoveMouse(spots::kPackage);
  pack.Drag(spots::kPackage, spots::kCircle);

  EXPECT_FALSE(w.Pack1.visible());
  EXPECT_EQ(w.Animating, 1);
  EXPECT_TRUE(w.Picture1.visible());
  EXPECT_TRUE(w.Numero.visible());
  EXPECT_TRUE(w.Usar.visible());
  EXPECT_EQ(w.ItemSlot, c.slot);
  EXPECT_EQ(w.CellIndex, 2) << "the drop shows cell 2 until the next tick";

  platform::ImageBox* boxes[] = {&w.Caixa1, &w.Caixa2, &w.Caixa3};
  platform::Label* captions[] = {&w.Label1, &w.Label2, &w.Label3};
  if (c.slot == 0) {
    EXPECT_EQ(w.Label4.caption(), "Transporte o Brelmo para o centro do circulo acima.");
    for (auto* box : boxes) EXPECT_FALSE(box->picture());
    for (auto* caption : captions) EXPECT_EQ(caption->fore_colour(), pack::colours::kGrey);
    EXPECT_TRUE(pack.sound().played.empty());
    // The pending-events step belongs to playing the sound, so without a sound there is no step.
    EXPECT_EQ(pack.pumps(), 0);
    return;
  }
  EXPECT_EQ(w.Label4.caption(), c.hint);
  const Point corners[] = {{15, 299}, {114, 299}, {220, 299}};
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const bool chosen = n == c.slot;
    platform::ImageBox& box = *boxes[n - 1];
    ASSERT_TRUE(box.picture());
    // The chosen box gets bitmap 20 + n and the others bitmap 20. For slot 2 the three boxes hold
    // 20, 22 and 20.
    EXPECT_EQ(*box.picture(), Bitmap(chosen ? 20 + n : 20));
    const int w_px = chosen ? 67 : 48, h_px = chosen ? 68 : 48;
    EXPECT_EQ(box.rect(), (Rect{corners[n - 1].x, corners[n - 1].y, w_px, h_px}))
        << "a box takes its picture's size and keeps its corner";
    EXPECT_EQ(captions[n - 1]->fore_colour(), chosen ? pack::colours::kBlue : pack::colours::kGrey);
  }
  // An assertion, because the next check indexes the first sound and must not run on an empty
  // list.
  ASSERT_EQ(pack.sound().played.size(), 1u);
  const auto reveal = resources::CustomResource("KVO_SOUND", 11);
  EXPECT_EQ(pack.sound().played[0].bytes, std::vector<std::uint8_t>(reveal.begin(), reveal.end()));
  EXPECT_EQ(pack.pumps(), 1);
}

// The last four tags show that matching is exact: a small first letter, a trailing blank, an
// unknown number and an empty tag all give slot 0.
INSTANTIATE_TEST_SUITE_P(
    Tags, RevealTest,
    ::testing::Values(RevealCase{"slot1", 5, "Pacote1", 1, "Este Item Restabelece o Cientista: Saúde"},
                      RevealCase{"slot2", 6, "Pacote2", 2, "Este Item Repara o CPU2"},
                      RevealCase{"slot3", 7, "Pacote3", 3, "Este Item Repara o SV2"},
                      RevealCase{"water", 13, "Pacote3", 3, "Este Item reabastece a nave de Agua"},
                      RevealCase{"empty", 5, "", 0, ""},
                      RevealCase{"small_letter", 5, "pacote1", 0, ""},
                      RevealCase{"trailing_blank", 5, "Pacote1 ", 0, ""},
                      RevealCase{"other_slot_number", 5, "Pacote4", 0, ""}),
    [](const auto& info) { return info.param.name; });

// The callback samples the window at the moment the sound starts. Pack 7 belongs to slot 3, which
// is why Label3 is the caption to watch. Comparing the whole list also proves that the sound
// played just once.
TEST(Reveal, TheSoundStartsOnceEveryBoxIsFilled) {
  testing::TempFolder folder;
  HeadlessPack pack(7, folder.path());
  pack::BrelmoWindow& w = pack.window();
  std::vector<std::string> changes;
  pack.sound().on_play = [&](auto) {
    const bool filled = w.Caixa1.picture() && w.Caixa2.picture() && w.Caixa3.picture();
    changes.push_back(filled && w.Label3.fore_colour() == pack::colours::kBlue ? "boxes set" : "boxes missing");
  };
  pack.Drag(spots::kPackage, spots::kCircle);
  EXPECT_EQ(changes, std::vector<std::string>{"boxes set"}) << "the sound starts after the pictures";
}

TEST(Reveal, WhatWaitsRunsInsideTheSoundStepWithTheRevealComplete) {
  testing::TempFolder folder;
  HeadlessPack pack(5, folder.path());
  pack::BrelmoWindow& w = pack.window();
  // No slot has the number -1, so the test fails if the callback never runs.
  std::int16_t slot_seen = -1;
  std::string hint_seen;
  pack.sound().on_play = [&](auto) {
    slot_seen = w.ItemSlot;
    hint_seen = w.Label4.caption();
  };
  pack.QueuePending({PendingEvent::Kind::Tick});
  pack.Drag(spots::kPackage, spots::kCircle);
  EXPECT_EQ(slot_seen, 1);
  EXPECT_EQ(hint_seen, "Este Item Restabelece o Cientista: Saúde");
  // The drop shows cell 2 and a single tick moves it to 3. That tick was queued before the drag,
  // and it could only run in the pending-events step that follows the sound.
  EXPECT_EQ(w.CellIndex, 3) << "the tick that waited ran inside the reveal";
}

// The click is queued while ACTIVAR is still hidden. It runs in the reveal's pending-events step,
// and by then the button must be showing or the click would miss it. A second sound and a hidden
// Usar prove that it landed.
TEST(Reveal, AClickOnActivarWaitingInTheSoundStepFindsTheRevealComplete) {
  testing::TempFolder folder;
  HeadlessPack pack(5, folder.path());
  pack::BrelmoWindow& w = pack.window();
  pack.QueuePending({PendingEvent::Kind::Click, spots::kActivar});
  pack.Drag(spots::kPackage, spots::kCircle);
  ASSERT_EQ(pack.sound().played.size(), 2u) << "reveal, then ACTIVAR's click";
  EXPECT_FALSE(w.Usar.visible());
  EXPECT_EQ(w.Label4.caption(), pack::kErrorText) << "no game database in this folder";
  EXPECT_EQ(w.ItemSlot, 1);
}

// The program ends from within the drop handler, after two sounds: the reveal and then the click
// of SAIR.
TEST(Reveal, SairWaitingInTheSoundStepEndsTheProgram) {
  testing::TempFolder folder;
  HeadlessPack pack(5, folder.path());
  pack.QueuePending({PendingEvent::Kind::Click, spots::kSair});
  pack.Drag(spots::kPackage, spots::kCircle);
  EXPECT_TRUE(pack.ended());
  EXPECT_EQ(pack.sound().played.size(), 2u);
}

// The accepted points reach columns 62 to 109 and rows 49 to 96, a square of 48 by 48. Column 61,
// column 110 and row 97 lie one pixel outside. Each point needs a new window, since a successful
// drop hides the package.
TEST(Reveal, WhereThePackageIsReleasedInsideTheTargetMakesNoDifference) {
  testing::TempFolder folder;
  for (Point at : {Point{62, 49}, Point{109, 96}, Point{62, 96}, Point{100, 60}}) {
    HeadlessPack pack(5, folder.path());
    pack.Drag(spots::kPackage, at);
    EXPECT_EQ(pack.window().ItemSlot, 1) << at.x << "," << at.y;
  }
  for (Point at : {Point{61, 49}, Point{110, 73}, Point{86, 97}}) {
    HeadlessPack pack(5, folder.path());
    pack.Drag(spots::kPackage, at);
    EXPECT_EQ(pack.window().Animating, 0) << at.x << "," << at.y;
  }
}

TEST(Reveal, TheRevealHappensOnceAndTheHintDoesNotComeBack) {
  testing::TempFolder folder;
  HeadlessPack pack(6, folder.path());
  pack::BrelmoWindow& w = pack.window();
  pack.Drag(spots::kPackage, spots::kCircle);
  // Crosses the place where the package stood. If the hidden control still took the move, the drag
  // hint would replace the reveal's text.
  pack.MoveMouse(spots::kPackage);
  pack.Press(spots::kPackage);
  EXPECT_EQ(w.form().drag_source(), nullptr) << "the hidden package cannot be dragged again";
  pack.Release(spots::kCircle);
  EXPECT_EQ(w.Label4.caption(), "Este Item Repara o CPU2");
  EXPECT_EQ(pack.sound().played.size(), 1u);
}

TEST(Reveal, OnScreenTheCapsuleCoversTheCircleAndTheCategoryIsBlue) {
  testing::TempFolder folder;
  HeadlessPack pack(5, folder.path());
  pack::BrelmoWindow& w = pack.window();
  pack.Drag(spots::kPackage, spots::kCircle);
  const platform::Picture screen = pack.Render();
  const platform::Picture cell = w.PictureClip1.GraphicCell(2);
  // Picture1 starts at x = -17 and y = 2, so the first 17 columns of the cell are cut off. Cell
  // pixel (17, 0) appears at screen (0, 2), and column 193 at screen column 176.
  for (int y = 0; y < 140; ++y)
    for (int x = 17; x < 194; ++x) ASSERT_EQ(screen.pixel(x - 17, y + 2), cell.pixel(x, y)) << x << "," << y;
  int blue = 0;
  for (int y = 297; y < 310; ++y)
    for (int x = 2; x < 81; ++x) {
      // Blue is the lowest byte, with green and red above it. Limits are used in place of an exact
      // colour so that blended edge pixels of the text may count too. The area scanned is the
      // rectangle of Label1.
      const platform::Argb p = screen.pixel(x, y);
      if ((p & 0xFF) > 160 && ((p >> 16) & 0xFF) < 90 && ((p >> 8) & 0xFF) < 90) ++blue;
    }
  EXPECT_GT(blue, 10) << "HOSPITAL in blue";
}

// The capsule: one cell per tick once the package is dropped.
class AnimationTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the pack needs the folder's path,
  // and w refers into the pack.
  testing::TempFolder folder;
  HeadlessPack pack{5, folder.path()};
  pack::BrelmoWindow& w = pack.window();

  // Checks the index and the picture together, since either could move without the other. The
  // assertion guards the dereference, but leaves only this helper and not the calling test.
  void ExpectShows(int cell) {
    EXPECT_EQ(w.CellIndex, cell);
    ASSERT_TRUE(w.Picture1.picture());
    EXPECT_EQ(*w.Picture1.picture(), w.PictureClip1.GraphicCell(static_cast<std::int16_t>(cell)));
  }
};

TEST_F(AnimationTest, TicksBeforeTheDropChangeNothing) {
  pack.Tick(40);
  ExpectShows(2);
  EXPECT_FALSE(w.Picture1.visible());
  // A drop that misses the circle must not start the animation either.
  pack.Drag(spots::kPackage, {300, 300});
  pack.Tick(5);
  ExpectShows(2);
}

TEST_F(AnimationTest, CellsRunFromThreeThroughEightToZero) {
  pack.Drag(spots::kPackage, spots::kCircle);
  // Eleven ticks from cell 2 cross the wrap from 8 to 0 and pass the starting cell again, so a
  // wrong wrap or a stop after one round would show.
  const int expected[] = {3, 4, 5, 6, 7, 8, 0, 1, 2, 3, 4};
  for (int cell : expected) {
    pack.Tick();
    ExpectShows(cell);
    EXPECT_EQ(w.Picture1.rect(), (Rect{-17, 2, 194, 140}));
  }
}

TEST_F(AnimationTest, ActivarNeitherStopsNorResetsIt) {
  pack.Drag(spots::kPackage, spots::kCircle);
  pack.Tick(4);
  ExpectShows(6);
  pack.Click(spots::kActivar);
  pack.Tick();
  ExpectShows(7);
}

TEST_F(AnimationTest, OnlyAnimatingOneMovesIt) {
  pack.Drag(spots::kPackage, spots::kCircle);
  // The flag is compared with 1, not taken as true for each nonzero value, so 2 halts the capsule.
  // Setting it back to 1 resumes from the same cell.
  w.Animating = 2;
  pack.Tick(3);
  ExpectShows(2);
  w.Animating = 1;
  pack.Tick();
  ExpectShows(3);
}

TEST_F(AnimationTest, EachTickRepaintsOnlyTheCapsule) {
  pack.Drag(spots::kPackage, spots::kCircle);
  // Discards the area the drop itself marked for repainting, so the next call reports the tick
  // alone. Clipping at the window's left edge leaves 194 - 17 = 177 columns.
  w.form().TakeDirty();
  pack.Tick();
  EXPECT_EQ(w.form().TakeDirty(), (Rect{0, 2, 177, 140})) << "the part of Picture1 inside the window";
}

TEST_F(AnimationTest, TheCellsAreTheSheetsCellsPixelForPixel) {
  const platform::Picture sheet =
      platform::LoadBitmapFile(resources::LayoutPictureBytes(resources::LayoutPicture::SpriteSheet));
  ASSERT_EQ(sheet.width(), 582);
  ASSERT_EQ(sheet.height(), 420);
  for (std::int16_t n = 0; n < 9; ++n) {
    const platform::Picture cell = w.PictureClip1.GraphicCell(n);
    ASSERT_EQ(cell.width(), 194);
    ASSERT_EQ(cell.height(), 140);
    // The sheet holds three rows of three cells, numbered along the rows. Cell 5 lies in column 2
    // and row 1, so it starts at (388, 140). Every third row and column is compared.
    const int left = 194 * (n % 3), top = 140 * (n / 3);
    for (int y = 0; y < 140; y += 3)
      for (int x = 0; x < 194; x += 3) ASSERT_EQ(cell.pixel(x, y), sheet.pixel(left + x, top + y)) << n;
  }
}

}  // namespace
}  // namespace brelmo
