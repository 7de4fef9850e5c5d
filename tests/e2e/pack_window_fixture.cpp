/*
 * Sets up a test's private world in the constructor, in the order the parts depend on: the game
 * folder, the sample database in it, an X server, then the pack drawn on that server. The test
 * then asks for a picture, and the window is captured over and over until it matches or time runs
 * out, with both pictures and their difference saved on failure.
 */
#include "tests/e2e/pack_window_fixture.hpp"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "tests/e2e/support/picture_compare.hpp"

namespace brelmo::e2e {
namespace {

// Channel differences below this are rounding between two renderings of one picture.
constexpr int kTolerance = 2;

std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised names hold slashes, which would nest folders: Closes/PackWindowCloseTest becomes
  // Closes_PackWindowCloseTest.
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

}  // namespace

PackWindowTest::PackWindowTest() : game_(temp_ / "game") {
  std::filesystem::create_directories(game_);
  CommandResult made =
      RunCommand({BRELMO_E2E_SAMPLE_DB, (game_ / "qelmar7.zdb").string()}, std::chrono::seconds(20));
  if (!made.ok()) throw std::runtime_error("brelmo_sample_db failed: " + made.errors);
  server_ = std::make_unique<XvfbServer>(temp_ / "xvfb.log");
  // `pack_` is declared after `server_`, so it is destroyed first and the pack ends while its
  // display still exists.
  pack_ = std::make_unique<RunningProgram>(
      *server_, ProgramRun{BRELMO_E2E_PACK, game_, temp_ / "sound.raw", temp_ / "pack.log"});
}

std::filesystem::path PackWindowTest::PictureFolder() const {
  return std::filesystem::path(BRELMO_E2E_PICTURES) / TestName();
}

::testing::AssertionResult PackWindowTest::ShowsWithin(const platform::Picture& expected, const std::string& name,
                                                       std::span<const platform::Rect> ignored,
                                                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  platform::Picture shown;
  PictureDifference difference;
  for (;;) {
    shown = pack_->Capture();
    difference = ComparePictures(expected, shown, kTolerance, ignored);
    // The deadline is looked at only after a comparison, so even a zero timeout gets one full look
    // at the window.
    if (difference.same() || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  const char* keep = std::getenv("BRELMO_E2E_KEEP_PICTURES");
  bool keep_all = keep != nullptr && std::string(keep) == "1";
  if (difference.same()) {
    if (keep_all) SaveComparison(PictureFolder(), name, expected, shown, kTolerance, ignored);
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the window does not show " << name << ": " << Describe(difference)
                                       << "; pictures in "
                                       << SaveComparison(PictureFolder(), name, expected, shown, kTolerance, ignored);
}

}  // namespace brelmo::e2e
