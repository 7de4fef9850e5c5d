// Random play: seeded sequences of moves, presses, releases, ticks and clicks,
// some of them waiting to run inside a handler's pending-events step, over
// every pack's real window. Whatever the player does, the state stays sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "pack/brelmo_window.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo {
namespace {

using testing::HeadlessPack;
using testing::PendingEvent;
using platform::Point;
namespace spots = testing::spots;

// The sequence number doubles as the seed, so a failure traced as "sequence 17" can be replayed
// alone by seeding with 17.
constexpr int kSequences = 2000;
constexpr int kEventsPerSequence = 40;

class RandomPlay {
 public:
  explicit RandomPlay(std::uint32_t seed) : random_(seed) {}

  // Gives 0 to n - 1, and n must be positive because zero would divide by zero. The standard fixes
  // the output of mt19937, so a seed gives the same draws on each platform; adding or reordering a
  // draw changes every sequence after it.
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

  Point AnyPoint() {
    static constexpr Point kSpots[] = {spots::kPackage, spots::kCircle, spots::kActivar, spots::kSair,
                                       spots::kBare,    spots::kStatus, spots::kCaixa1};
    // Two draws in three land on a named spot, since random pixels would seldom hit a control. The
    // 7 must match the length of kSpots.
    if (Below(3) > 0) return kSpots[Below(7)];
    // Braces evaluate left to right, so x is drawn before y. The ranges are -20 to 499 and -20 to
    // 379.
    return {Below(520) - 20, Below(400) - 20};  // anywhere, also just outside the window
  }

  // Of nine equally likely draws, three are moves, two presses, two releases, one a tick and one a
  // click. Close is not drawn; a sequence ends early through SAIR.
  PendingEvent AnyEvent() {
    const int kind = Below(9);
    if (kind < 3) return {PendingEvent::Kind::Move, AnyPoint()};
    if (kind < 5) return {PendingEvent::Kind::Press, AnyPoint()};
    if (kind < 7) return {PendingEvent::Kind::Release, AnyPoint()};
    if (kind < 8) return {PendingEvent::Kind::Tick, {}};
    return {PendingEvent::Kind::Click, AnyPoint()};
  }

 private:
  std::mt19937 random_;
};

int Edits(const std::filesystem::path& database) {
  return std::stoi(testing::Query(database, "SELECT count(*) FROM EditLog"));
}

TEST(RandomPlay, TheWindowStateStaysSoundWhateverThePlayerDoes) {
  testing::TempFolder folder;
  // One database serves all sequences and its log keeps growing, so each sequence compares against
  // its own starting count.
  const auto database = testing::CreateGame(folder.path());
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    RandomPlay play(static_cast<std::uint32_t>(sequence));
    SCOPED_TRACE("sequence " + std::to_string(sequence));
    HeadlessPack pack(1 + play.Below(22), folder.path());
    pack::BrelmoWindow& w = pack.window();
    const int edits_before = Edits(database);
    int activar_releases = 0;
    bool dropped = false;
    // Half the sequences carry the package straight onto the circle first.
    if (play.Below(2) == 0) pack.Drag(spots::kPackage, spots::kCircle);
    for (int n = 0; n < kEventsPerSequence && !pack.ended(); ++n) {
      const PendingEvent e = play.AnyEvent();
      // Tests the rectangle, not visibility, and counts queued events too, so the tally is an
      // upper bound on the edits.
      const bool on_activar = w.Usar.rect().contains(e.at);
      if (on_activar && (e.kind == PendingEvent::Kind::Release || e.kind == PendingEvent::Kind::Click))
        ++activar_releases;
      if (play.Below(4) == 0) {
        pack.QueuePending(e);  // waits for the next handler that pumps
        // Skips the checks, because nothing has reached the window yet.
        continue;
      }
      switch (e.kind) {
        case PendingEvent::Kind::Move: pack.MoveMouse(e.at); break;
        case PendingEvent::Kind::Press: pack.Press(e.at); break;
        case PendingEvent::Kind::Release: pack.Release(e.at); break;
        case PendingEvent::Kind::Click: pack.Click(e.at); break;
        case PendingEvent::Kind::Tick: pack.Tick(); break;
        case PendingEvent::Kind::Close: pack.Close(); break;
      }
      ASSERT_GE(w.CellIndex, 0);
      ASSERT_LE(w.CellIndex, 8);
      ASSERT_TRUE(w.Animating == 0 || w.Animating == 1);
      ASSERT_GE(w.ItemSlot, 0);
      ASSERT_LE(w.ItemSlot, 3);
      if (!w.Pack1.visible()) dropped = true;
      ASSERT_FALSE(dropped && w.Pack1.visible()) << "the package came back";
      ASSERT_EQ(w.Animating == 1, dropped) << "the capsule turns from the drop on";
    }
    ASSERT_LE(Edits(database) - edits_before, activar_releases) << "at most one edit per click on ACTIVAR";
  }
}

}  // namespace
}  // namespace brelmo
