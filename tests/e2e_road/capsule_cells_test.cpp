// The capsule check must refuse what a broken animation shows: a wrong first
// cell, a step backwards, two cells a tick, a capsule standing still, and a
// cell drawn in the wrong place.
#include "tests/e2e_road/capsule_cells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brelmo::e2e::road {
namespace {

using namespace std::chrono_literals;

struct OrderCase {
  const char* name;
  std::vector<std::pair<int, int>> seen;  // cell, milliseconds after the drop
  bool follows;
};

class CapsuleOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CapsuleOrderTest, TellsTheAnimationsOrderFromFaults) {
  // Only the time between drop and sighting counts, so the clock's epoch will do as the drop.
  const Clock::time_point drop{};
  std::vector<Sighting> sightings;
  for (auto [cell, ms] : GetParam().seen) sightings.push_back({cell, drop + std::chrono::milliseconds(ms)});
  // Each case is judged from cell 2, with a 250 ms beat and at least four moves; the numbers in
  // kOrders only make sense against these.
  EXPECT_EQ(static_cast<bool>(FollowsTheCells(2, drop, sightings, 250ms, 4)), GetParam().follows);
}

// The limit at a sighting is ms / 250 + 2 moves. TwoCellsATick passes at 300 ms (2 of 3) and 550
// ms (4 of 4) and fails at 800 ms (6 of 5). StepsBackwards fails at 800 ms, where going from 4 to
// 3 brings the total to 10 against 5. StandsStill and StopsAfterOneCell stay under the limit and
// fail on the minimum of four moves, which LateTicksMoveLess just reaches.
const OrderCase kOrders[] = {
    {"OneCellABeatThroughEightToZero",
     {{2, 90}, {3, 300}, {4, 550}, {5, 800}, {6, 1050}, {7, 1300}, {8, 1550}, {0, 1800}, {1, 2050}}, true},
    {"EachCellSeenTwice", {{2, 60}, {3, 200}, {3, 380}, {4, 560}, {4, 700}, {5, 800}, {6, 1100}}, true},
    {"LateTicksMoveLess", {{2, 600}, {3, 900}, {4, 1400}, {5, 2400}, {6, 2500}}, true},
    {"OverdueTickRightAtTheDrop", {{3, 20}, {4, 260}, {5, 510}, {6, 760}}, true},
    {"FirstTickShowsZero", {{0, 300}, {1, 550}, {2, 800}, {3, 1050}, {4, 1300}}, false},
    {"StepsBackwards", {{3, 300}, {4, 550}, {3, 800}, {4, 1050}, {5, 1300}, {6, 1550}}, false},
    {"TwoCellsATick", {{4, 300}, {6, 550}, {8, 800}, {1, 1050}, {3, 1300}}, false},
    {"StandsStill", {{2, 300}, {2, 800}, {2, 1500}, {2, 2400}}, false},
    {"StopsAfterOneCell", {{3, 300}, {3, 1000}, {3, 2400}}, false},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Orders, CapsuleOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Nine cells that differ in every column, as the sheet's do.
std::vector<platform::Picture> Cells() {
  std::vector<platform::Picture> cells;
  for (int n = 0; n < kCellCount; ++n) {
    platform::Picture cell(194, 140);
    // Red tells the cells apart in steps of 25, far beyond the tolerance of 2. Green holds the
    // column and blue the row, so a shifted cell differs too; 193 and 139 still fit in a byte.
    for (int y = 0; y < 140; ++y)
      for (int x = 0; x < 194; ++x)
        cell.set_pixel(x, y, 0xFF000000u | static_cast<platform::Argb>(n * 25) << 16 |
                                 static_cast<platform::Argb>(x) << 8 | static_cast<platform::Argb>(y));
    cells.push_back(cell);
  }
  return cells;
}

// A window showing `cell` with its box at (left, 2).
platform::Picture Screen(const platform::Picture& cell, int left) {
  platform::Picture screen(478, 362);
  // Columns that fall outside the window are dropped: with left = -17, column 17 of the cell lands
  // at x = 0. Rows need no such check, as 2 + 140 is less than 362.
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      if (left + x >= 0 && left + x < screen.width()) screen.set_pixel(left + x, 2 + y, cell.pixel(x, y));
  return screen;
}

std::vector<platform::Picture> VisibleParts(const std::vector<platform::Picture>& cells) {
  std::vector<platform::Picture> parts;
  // The order must be kept, because CellShown returns the position in this list as the cell's
  // number.
  for (const auto& c : cells) parts.push_back(VisiblePart(c));
  return parts;
}

TEST(CapsuleCellTest, FindsEachCellWhereTheWindowCutsItOff) {
  const auto cells = Cells();
  const auto parts = VisibleParts(cells);
  for (int n = 0; n < kCellCount; ++n) EXPECT_EQ(CellShown(Screen(cells[n], -kCutOff), parts), n) << "cell " << n;
}

TEST(CapsuleCellTest, RefusesACellDrawnUncutOrAnotherPicture) {
  const auto cells = Cells();
  const auto parts = VisibleParts(cells);
  // Uncut, the first column has green 0 where every part has 17, so even the right cell is
  // refused.
  EXPECT_EQ(CellShown(Screen(cells[4], 0), parts), std::nullopt) << "drawn at the window's edge, not beyond it";
  EXPECT_EQ(CellShown(platform::Picture(478, 362), parts), std::nullopt) << "a black window";
}

TEST(CapsuleCellTest, RefusesToChooseBetweenEqualCells) {
  auto cells = Cells();
  // The screen now matches parts 3 and 7 alike, and CellShown must not settle for the first.
  cells[7] = cells[3];
  EXPECT_EQ(CellShown(Screen(cells[3], -kCutOff), VisibleParts(cells)), std::nullopt);
}

}  // namespace
}  // namespace brelmo::e2e::road
