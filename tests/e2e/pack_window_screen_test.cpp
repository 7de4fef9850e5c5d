// What the real pack shows, step by step, against the offscreen render of the
// same window given the same mouse: the start, the hover colours, the hint,
// and drops away from the circle that must change nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/pack_window_fixture.hpp"
#include "tests/e2e/support/picture_compare.hpp"
#include "tests/support/headless_pack.hpp"

namespace brelmo::e2e {
namespace {

using platform::Point;
using platform::Rect;

struct Step {
  enum class Kind { kMove, kDown, kUp } kind;
  Point at{};
};

using Script = std::vector<Step>;

Script Move(Point p) { return {{Step::Kind::kMove, p}}; }
Script Drag(Point from, Point to) {
  return {{Step::Kind::kMove, from}, {Step::Kind::kDown}, {Step::Kind::kMove, {(from.x + to.x) / 2, (from.y + to.y) / 2}},
          {Step::Kind::kMove, to}, {Step::Kind::kUp}};
}
Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Once the package is dropped the capsule turns on the real clock, not the
// render's; its box (with a border, 196 x 142 from -17, 2) is left out.
constexpr Rect kCapsule{0, 0, 180, 145};

// The real program on the screen and its offscreen twin, given the same mouse.
class PackScreenTest : public PackWindowTest {
 protected:
  PackScreenTest() : twin_(kPackNumber, game_folder()) {}

  // Plays `script` on both, and after each step waits for the screen to show
  // what the twin shows.
  ::testing::AssertionResult Play(const Script& script, std::span<const Rect> ignored = {}) {
    for (const Step& step : script) {
      Apply(step, pack(), twin_, twin_state_);
      steps_.push_back(step);
      auto shown = ShowsWithin(twin_.Render(), "step" + std::to_string(steps_.size()), ignored);
      if (!shown) return shown << " (after step " << steps_.size() << ")";
    }
    return ::testing::AssertionSuccess();
  }

  // Events are handled in order, so once a later move shows its effect every
  // earlier one has been handled. Moves over the package, SAIR and the bare
  // window until one changes what the twin shows, and waits for the screen to
  // follow; the moves made are added to `made`, for replaying on another twin.
  ::testing::AssertionResult Settle(Script& made, std::span<const Rect> ignored = {}) {
    for (Point p : {places::kPackage, places::kSair, places::kBare}) {
      platform::Picture before = twin_.Render();
      Script move = Move(p);
      made = made + move;
      auto shown = Play(move, ignored);
      if (!shown) return shown;
      if (!(twin_.Render() == before)) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no move changed the window: nothing proves the screen caught up";
  }

  struct TwinState {
    bool held = false;
    Point at{-1, -1};
  };

  static void Apply(const Step& step, RunningProgram& real, brelmo::testing::HeadlessPack& twin, TwinState& state) {
    switch (step.kind) {
      case Step::Kind::kMove: real.pointer().MoveTo(step.at); break;
      case Step::Kind::kDown: real.pointer().Press(); break;
      case Step::Kind::kUp: real.pointer().Release(); break;
    }
    Feed(step, twin, state);
  }

  // A move outside the window with no button held never reaches the program.
  static void Feed(const Step& step, brelmo::testing::HeadlessPack& twin, TwinState& state) {
    switch (step.kind) {
      case Step::Kind::kMove:
        state.at = step.at;
        if (state.held || Rect{0, 0, kClientWidth, kClientHeight}.contains(step.at)) twin.MoveMouse(step.at);
        break;
      case Step::Kind::kDown:
        state.held = true;
        twin.Press(state.at);
        break;
      case Step::Kind::kUp:
        state.held = false;
        twin.Release(state.at);
        break;
    }
  }

  // A twin given only `script`, as if nothing else had happened.
  platform::Picture RenderOf(const Script& script) {
    brelmo::testing::HeadlessPack other(kPackNumber, game_folder());
    TwinState state;
    for (const Step& step : script) Feed(step, other, state);
    return other.Render();
  }

  brelmo::testing::HeadlessPack twin_;
  TwinState twin_state_;
  Script steps_;
};

TEST_F(PackScreenTest, StartScreenIsTheWindowAsBuilt) { EXPECT_TRUE(ShowsWithin(twin_.Render(), "start")); }

struct HoverCase {
  const char* name;
  Script script;
  friend void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }
};

class PackHoverTest : public PackScreenTest, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(PackHoverTest, ScreenFollowsThePointer) {
  ASSERT_TRUE(Play(GetParam().script));
  Script settle;
  EXPECT_TRUE(Settle(settle));
}

const HoverCase kHovers[] = {
    {"SairTurnsRed", Move(places::kSair)},
    {"SairTurnsBackOverTheBareWindow", Move(places::kSair) + Move(places::kBare)},
    {"SairStaysRedLeavingTheWindow", Move(places::kSair) + Move(places::kRightOfWindow)},
    {"SairStaysRedOverACaption", Move(places::kSair) + Move(places::kHospitalCaption)},
    {"SairStaysRedOverTheStatusText", Move(places::kSair) + Move(places::kStatus)},
    {"PackageShowsTheHint", Move(places::kPackage)},
    {"HintStaysWhenThePointerLeaves", Move(places::kPackage) + Move(places::kBare)},
    {"HintStaysLeavingTheWindow", Move(places::kPackage) + Move(places::kRightOfWindow)},
};

INSTANTIATE_TEST_SUITE_P(Hovers, PackHoverTest, ::testing::ValuesIn(kHovers),
                         [](const auto& info) { return std::string(info.param.name); });

struct DropCase {
  const char* name;
  Point drop_at;
  friend void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }
};

class PackMissedDropTest : public PackScreenTest, public ::testing::WithParamInterface<DropCase> {};

// The package stays in place, no caption, box, hint or button changes: the
// screen ends as if only the pointer had passed over the package.
TEST_P(PackMissedDropTest, ChangesNothing) {
  const Script hover = Move(places::kPackage);
  ASSERT_TRUE(Play(hover + Drag(places::kPackage, GetParam().drop_at)));
  Script settle;
  ASSERT_TRUE(Settle(settle));
  EXPECT_TRUE(ShowsWithin(RenderOf(hover + settle), "as-if-never-dragged"));
}

const DropCase kMissedDrops[] = {
    {"OnTheBareWindow", places::kBare},
    {"OnSair", places::kSair},
    {"OnACategoryBox", places::kCaixa2},
    {"OnTheStatusText", places::kStatus},
    {"OnTheCircleOffItsCentre", places::kCircleRim},
    {"OnThePackageItself", places::kPackage},
    {"OutsideTheWindow", places::kRightOfWindow},
};

INSTANTIATE_TEST_SUITE_P(MissedDrops, PackMissedDropTest, ::testing::ValuesIn(kMissedDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackScreenTest, PackageDroppedElsewhereCanBeDroppedOnTheCircleAtOnce) {
  const Rect ignored[] = {kCapsule};
  ASSERT_TRUE(Play(Drag(places::kPackage, places::kBare) + Drag(places::kPackage, places::kCircle), ignored));
  Script settle;
  ASSERT_TRUE(Settle(settle, ignored));
  // The second drop did reach the circle: the screen is no longer the unrevealed one.
  platform::Picture unrevealed = RenderOf(Move(places::kPackage) + settle);
  EXPECT_FALSE(ComparePictures(unrevealed, pack().Capture(), 2, ignored).same());
}

}  // namespace
}  // namespace brelmo::e2e
