/*
 * Works out which sprite cell a screenshot shows and judges whether a series of such sightings
 * could come from a timer-driven animation. CellShown crops the screen to the capsule's box and
 * compares it with the cell parts that VisiblePart made, so both sides must come out the same
 * size. FollowsTheCells needs no pictures: it adds up the steps between sighted cells and holds
 * the total against the time passed.
 */
#include "tests/e2e_road/capsule_cells.hpp"

#include <stdexcept>

namespace brelmo::e2e::road {
namespace {

// Channel differences up to this are rounding, not another picture.
constexpr int kTolerance = 2;

// The values are compared as signed ints, since an unsigned difference would wrap around instead
// of going negative. 100 against 102 passes, 100 against 103 does not.
bool Channel(platform::Argb a, platform::Argb b, int shift) {
  const int x = static_cast<int>((a >> shift) & 0xFFu), y = static_cast<int>((b >> shift) & 0xFFu);
  return x - y <= kTolerance && y - x <= kTolerance;
}

// Alpha is not compared. The size check has to come first, as the loop indexes both pixel arrays
// by the length of the first.
bool Same(const platform::Picture& a, const platform::Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const platform::Argb p = a.pixels()[i], q = b.pixels()[i];
    if (!Channel(p, q, 16) || !Channel(p, q, 8) || !Channel(p, q, 0)) return false;
  }
  return true;
}

}  // namespace

platform::Picture Crop(const platform::Picture& picture, platform::Rect part) {
  if (part.intersect(picture.bounds()) != part) throw std::out_of_range("the part lies outside the picture");
  platform::Picture out(part.w, part.h);
  for (int y = 0; y < part.h; ++y)
    for (int x = 0; x < part.w; ++x) out.set_pixel(x, y, picture.pixel(part.x + x, part.y + y));
  return out;
}

platform::Picture VisiblePart(const platform::Picture& cell) {
  // A 194 by 140 cell gives 177 by 140, the size of kCapsuleOnScreen; Same refuses parts of
  // another size.
  return Crop(cell, {kCutOff, 0, cell.width() - kCutOff, cell.height()});
}

std::optional<int> CellShown(const platform::Picture& screen, std::span<const platform::Picture> visible_parts) {
  const platform::Picture shown = Crop(screen, kCapsuleOnScreen);
  std::optional<int> found;
  for (std::size_t n = 0; n < visible_parts.size(); ++n) {
    if (!Same(visible_parts[n], shown)) continue;
    // A second match makes the answer ambiguous, which is why the loop goes on after the first.
    if (found) return std::nullopt;
    found = static_cast<int>(n);
  }
  return found;
}

::testing::AssertionResult FollowsTheCells(int start_cell, Clock::time_point start,
                                           std::span<const Sighting> sightings, std::chrono::milliseconds beat,
                                           int least_moves) {
  int previous = start_cell;
  int moves = 0;
  for (std::size_t i = 0; i < sightings.size(); ++i) {
    const Sighting& s = sightings[i];
    // Adding kCellCount keeps the remainder from going negative: 8 to 0 gives (0 - 8 + 9) % 9 = 1.
    // A step back from 4 to 3 counts as 8 cells, which soon exceeds the ticks allowed.
    moves += (s.cell - previous + kCellCount) % kCellCount;
    previous = s.cell;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(s.seen_by - start);
    // A timer that drops missed beats fires at most once a beat, and one
    // overdue tick may still come right at the start.
    const long ticks = static_cast<long>(elapsed / beat) + 2;
    if (moves > ticks) {
      return ::testing::AssertionFailure()
             << "sighting " << i << " (cell " << s.cell << ", " << elapsed.count() << " ms after the start on cell "
             << start_cell << ") puts the capsule " << moves << " cells on, yet at most " << ticks
             << " ticks can have come: it skipped cells or went backwards";
    }
  }
  if (moves < least_moves) {
    return ::testing::AssertionFailure() << "the capsule moved on by " << moves << " cells in " << sightings.size()
                                         << " sightings; at least " << least_moves << " expected";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace brelmo::e2e::road
