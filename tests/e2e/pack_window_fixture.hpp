// One pack (Brelmo05) on an X server of the test's own, in a game folder of
// the test's own holding a fresh sample database.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "platform/picture/picture.hpp"
#include "tests/e2e/support/running_program.hpp"
#include "tests/e2e/support/xvfb_server.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/window_spots.hpp"

namespace brelmo::e2e {

inline constexpr int kPackNumber = 5;
inline constexpr platform::Point kWindowPlace{148, 141};
inline constexpr int kClientWidth = 478;
inline constexpr int kClientHeight = 362;

class PackWindowTest : public ::testing::Test {
 protected:
  PackWindowTest();

  const std::filesystem::path& game_folder() const { return game_; }
  RunningProgram& pack() { return *pack_; }
  // Where this test's pictures go when a comparison fails (or always, with
  // BRELMO_E2E_KEEP_PICTURES=1 in the environment).
  std::filesystem::path PictureFolder() const;

  // Looks at the window until it shows `expected` outside the `ignored`
  // places, for up to `timeout`; on failure saves expected, shown and their
  // difference under `name` and says where.
  ::testing::AssertionResult ShowsWithin(const platform::Picture& expected, const std::string& name,
                                         std::span<const platform::Rect> ignored = {},
                                         std::chrono::milliseconds timeout = std::chrono::seconds(4));

  brelmo::testing::TempFolder temp_;

 private:
  std::filesystem::path game_;
  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<RunningProgram> pack_;
};

}  // namespace brelmo::e2e

namespace brelmo::e2e {
namespace places = brelmo::testing::spots;
}  // namespace brelmo::e2e
