// Which cell of the sprite sheet the capsule shows on the screen, and whether
// a run of such sightings keeps the animation's order (one cell on per tick,
// 8 back to 0) and never runs ahead of the timer.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::e2e::road {

using Clock = std::chrono::steady_clock;

inline constexpr int kCellCount = 9;
// The capsule's box stands at (-17, 2): its leftmost 17 columns lie beyond
// the window's edge, so the screen shows columns 17 to 193 of a cell.
inline constexpr int kCutOff = 17;
inline constexpr platform::Rect kCapsuleOnScreen{0, 2, 194 - kCutOff, 140};

platform::Picture Crop(const platform::Picture& picture, platform::Rect part);

// The part of a cell the window shows.
platform::Picture VisiblePart(const platform::Picture& cell);

// The one cell whose visible part the screen shows at kCapsuleOnScreen, or
// nothing when none (or more than one) matches.
std::optional<int> CellShown(const platform::Picture& screen, std::span<const platform::Picture> visible_parts);

struct Sighting {
  int cell;
  Clock::time_point seen_by;  // the cell was on the screen no later than this
};

// `sightings` follow `start_cell`, shown from `start` on, when each moves
// the capsule on by whole cells in order, the whole run never further than
// the ticks of `beat` that can have come since `start`, and at least
// `least_moves` cells in all.
::testing::AssertionResult FollowsTheCells(int start_cell, Clock::time_point start,
                                           std::span<const Sighting> sightings, std::chrono::milliseconds beat,
                                           int least_moves);

}  // namespace brelmo::e2e::road
