/*
 * Runs a real pack program on an X server and a headless twin inside the test, feeds both the same
 * mouse input, and checks that the real window comes to look like the twin's rendering. Start has
 * to run first, because it fills the pointers that the input and comparison methods dereference.
 * After that a test alternates input with a check: each input goes to the real pack first and then
 * to the twin, and each check captures the real window repeatedly until it matches or time runs
 * out. Pictures of a comparison go to a folder named after the running test.
 */
#include "tests/e2e_road/road_fixture.hpp"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "catalogue/item_catalogue.hpp"
#include "catalogue/pack_definitions.hpp"
#include "tests/e2e/support/picture_compare.hpp"
#include "tests/e2e/support/screenshot.hpp"

namespace brelmo::e2e::road {
namespace {

namespace spots = brelmo::testing::spots;

// Channel differences up to this are rounding between two renderings of one picture.
constexpr int kTolerance = 2;

// Only the exact value 1 turns this on; an unset variable, 0 or true leaves it off. The null test
// comes first because a std::string must not be built from a null pointer.
bool KeepAllPictures() {
  const char* keep = std::getenv("BRELMO_E2E_KEEP_PICTURES");
  return keep != nullptr && std::string(keep) == "1";
}

// Works only while a test is running, since gtest has no current test info otherwise. Slashes in
// parameterised names are replaced so the result stays one folder level:
// Outcomes/RoadTest.Shows/heal becomes Outcomes_RoadTest.Shows_heal.
std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::filesystem::path PackProgram(const catalogue::PackDefinition& pack) {
  return std::filesystem::path(BRELMO_E2E_PACK_FOLDER) / std::string(pack.deliverable_name);
}

// Throws instead of using a gtest assertion, so a failure here also leaves Start before any server
// or pack is launched.
void MakeSampleDatabase(const std::filesystem::path& file) {
  CommandResult made = RunCommand({BRELMO_E2E_SAMPLE_DB, file.string()}, 20s);
  if (!made.ok()) throw std::runtime_error("brelmo_sample_db failed: " + made.errors);
}

}  // namespace

const catalogue::ItemDefinition& LiveItem(const catalogue::PackDefinition& pack) {
  const catalogue::ItemSeries* series = catalogue::FindSeries(pack.series_number);
  // An unknown series and an empty slot both end as a null item, so one check below covers the
  // two.
  const catalogue::ItemDefinition* item =
      series != nullptr ? catalogue::ItemForSlot(*series, static_cast<std::int16_t>(pack.live_slot)) : nullptr;
  if (item == nullptr) throw std::logic_error("the pack's slot holds no item");
  return *item;
}

void RoadTest::Start(int pack_number, Game real, Game twin) {
  const catalogue::PackDefinition pack = catalogue::PackDefinitionFor(pack_number);
  game_ = temp_ / "game";
  const std::filesystem::path twin_folder = temp_ / "twin";
  std::filesystem::create_directories(game_);
  std::filesystem::create_directories(twin_folder);
  if (real == Game::kFreshSample) {
    MakeSampleDatabase(game_file());
    std::filesystem::copy_file(game_file(), fresh_copy());
  }
  if (twin == Game::kFreshSample) {
    // With two fresh games the twin gets a copy of the real pack's file, so both start from
    // identical data. This must happen before the real pack runs and can edit its file.
    if (real == Game::kFreshSample)
      std::filesystem::copy_file(game_file(), twin_folder / "qelmar7.zdb");
    else
      MakeSampleDatabase(twin_folder / "qelmar7.zdb");
  }
  twin_ = std::make_unique<brelmo::testing::HeadlessPack>(pack, twin_folder);
  // The server must exist before the pack that is shown on it. Members are destroyed in reverse
  // order of declaration, so the pack goes before its server and the temporary folder goes last.
  server_ = std::make_unique<XvfbServer>(temp_ / "xvfb.log");
  pack_ = std::make_unique<RunningProgram>(*server_,
                                           ProgramRun{PackProgram(pack), game_, sound_file(), temp_ / "pack.log"});
}

Clock::time_point RoadTest::DropPackage() {
  const platform::Point from = spots::kPackage, to = spots::kCircle;
  // The stop half way gives both sides a movement with the button held before the pointer reaches
  // the circle.
  const platform::Point half_way{(from.x + to.x) / 2, (from.y + to.y) / 2};
  const Pointer& pointer = pack_->pointer();
  pointer.MoveTo(from);
  pointer.Press();
  pointer.MoveTo(half_way);
  pointer.MoveTo(to);
  // Read before the release, so a delay measured from this time can never leave out part of what
  // the drop sets off.
  const Clock::time_point released = Clock::now();
  pointer.Release();

  twin_->MoveMouse(from);
  twin_->Press(from);
  twin_->MoveMouse(half_way);
  twin_->MoveMouse(to);
  twin_->Release(to);
  return released;
}

void RoadTest::Click(platform::Point p) {
  pack_->pointer().Click(p);
  twin_->MoveMouse(p);
  twin_->Click(p);
}

::testing::AssertionResult RoadTest::ShowsTwin(const std::string& name, std::chrono::milliseconds timeout,
                                               platform::Picture* shown) {
  // The twin is rendered once, before the waiting starts, so the real window is held against a
  // fixed picture.
  const platform::Rect ignored[] = {kCapsuleArea};
  return ShowsWithin(twin_->Render(), name, ignored, timeout, shown);
}

::testing::AssertionResult RoadTest::ShowsWithin(const platform::Picture& expected, const std::string& name,
                                                 std::span<const platform::Rect> ignored,
                                                 std::chrono::milliseconds timeout, platform::Picture* shown) {
  const auto deadline = Clock::now() + timeout;
  platform::Picture seen;
  PictureDifference difference;
  // The deadline is tested after the comparison, so the window is looked at once even with a zero
  // timeout. A mismatch just before the deadline still gets one more capture after the 40 ms
  // pause.
  for (;;) {
    seen = pack_->Capture();
    difference = ComparePictures(expected, seen, kTolerance, ignored);
    if (difference.same() || Clock::now() >= deadline) break;
    std::this_thread::sleep_for(40ms);
  }
  // The caller gets the last capture whether or not it matched.
  if (shown != nullptr) *shown = seen;
  if (difference.same()) {
    if (KeepAllPictures()) SaveComparison(PictureFolder(), name, expected, seen, kTolerance, ignored);
    return ::testing::AssertionSuccess();
  }
  // A failure saves its pictures whatever the environment variable says, because the save is part
  // of building the message.
  return ::testing::AssertionFailure() << "the window does not show " << name << ": " << Describe(difference)
                                       << "; pictures in "
                                       << SaveComparison(PictureFolder(), name, expected, seen, kTolerance, ignored);
}

::testing::AssertionResult RoadTest::EndsWithStatusZero(std::chrono::milliseconds timeout) {
  auto status = pack_->process().WaitForExit(timeout);
  // An empty status means the program had not ended when the timeout ran out, which is reported
  // apart from a bad exit.
  if (!status) return ::testing::AssertionFailure() << "still running " << timeout.count() << " ms later";
  if (*status != ExitStatus{true, 0})
    return ::testing::AssertionFailure() << Describe(*status) << "; its output:\n" << pack_->Log();
  return ::testing::AssertionSuccess();
}

std::filesystem::path RoadTest::PictureFolder() const {
  return std::filesystem::path(BRELMO_E2E_PICTURES) / TestName();
}

void RoadTest::KeepPicture(const std::string& name, const platform::Picture& picture) const {
  if (!KeepAllPictures()) return;
  std::filesystem::create_directories(PictureFolder());
  SavePng(picture, PictureFolder() / (name + ".png"));
}

}  // namespace brelmo::e2e::road
