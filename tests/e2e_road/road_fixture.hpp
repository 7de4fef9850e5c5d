// One real pack on an X server of the test's own, run from a game folder of
// the test's own, beside its offscreen twin (the same window built headless)
// given the same mouse, so the screen can be held against what it should show.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/item_definition.hpp"
#include "catalogue/pack_definition.hpp"
#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"
#include "tests/e2e/support/running_program.hpp"
#include "tests/e2e/support/xvfb_server.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::e2e::road {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The capsule turns on the real clock, not the twin's: its box (cut off at the
// window's left edge, 177 x 140 from 0, 2) and a margin are left out.
inline constexpr platform::Rect kCapsuleArea{0, 0, 180, 145};

// What the folder a pack runs from holds.
enum class Game { kFreshSample, kNoDatabase };

const catalogue::ItemDefinition& LiveItem(const catalogue::PackDefinition& pack);

class RoadTest : public ::testing::Test {
 protected:
  // Makes the folders, then starts the X server, the real pack (in `real`'s
  // folder) and its twin (in a folder of its own: `twin`'s, a copy of the
  // same fresh file when both are kFreshSample).
  void Start(int pack_number, Game real, Game twin);
  void Start(int pack_number, Game game) { Start(pack_number, game, game); }

  RunningProgram& pack() { return *pack_; }
  brelmo::testing::HeadlessPack& twin() { return *twin_; }
  const std::filesystem::path& game_folder() const { return game_; }
  std::filesystem::path game_file() const { return game_ / "qelmar7.zdb"; }
  // The pack's file as it was made, before the pack was started.
  std::filesystem::path fresh_copy() const { return temp_ / "fresh.zdb"; }
  std::filesystem::path sound_file() const { return temp_ / "sound.raw"; }

  // Drags the package onto the circle on both; returns the time just before
  // the button was let go.
  Clock::time_point DropPackage();
  // Moves to `p` and clicks there, on both.
  void Click(platform::Point p);

  // Looks at the window until it shows what the twin shows (the capsule left
  // out), for up to `timeout`; on failure saves both and their difference.
  ::testing::AssertionResult ShowsTwin(const std::string& name, std::chrono::milliseconds timeout = 4s,
                                       platform::Picture* shown = nullptr);
  ::testing::AssertionResult ShowsWithin(const platform::Picture& expected, const std::string& name,
                                         std::span<const platform::Rect> ignored, std::chrono::milliseconds timeout,
                                         platform::Picture* shown = nullptr);
  // True once the program has ended with status 0 within `timeout`.
  ::testing::AssertionResult EndsWithStatusZero(std::chrono::milliseconds timeout);

  // This test's pictures: saved on a failed comparison, or always with
  // BRELMO_E2E_KEEP_PICTURES=1.
  std::filesystem::path PictureFolder() const;
  void KeepPicture(const std::string& name, const platform::Picture& picture) const;

  brelmo::testing::TempFolder temp_;

 private:
  std::filesystem::path game_;
  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<RunningProgram> pack_;
  std::unique_ptr<brelmo::testing::HeadlessPack> twin_;
};

}  // namespace brelmo::e2e::road
