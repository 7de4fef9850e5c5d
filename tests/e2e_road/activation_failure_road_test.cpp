// ACTIVAR in pack nº 5 when the game's file cannot be edited: missing from the
// folder, or held by the game in the middle of a transaction. The one error
// text shows promptly, nothing is created or written, and SAIR still ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e_road/game_file.hpp"
#include "tests/e2e_road/road_fixture.hpp"

namespace brelmo::e2e::road {
namespace {

namespace spots = brelmo::testing::spots;

constexpr int kScientistPack = 5;
constexpr const char* kErrorText = "Têm de copiar este Ficheiro para onde se encontra o Orvane.";

struct FailureCase {
  const char* name;
  Game game;
  const char* game_begins;  // the game's transaction while ACTIVAR is clicked; nullptr: none
  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class ActivationFailureTest : public RoadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ActivationFailureTest, ShowsTheErrorTextAndWritesNothing) {
  const FailureCase& c = GetParam();
  // A twin without the file reaches the same text.
  Start(kScientistPack, c.game, Game::kNoDatabase);
  const bool has_file = c.game == Game::kFreshSample;
  const auto files = has_file ? std::vector<std::string>{"qelmar7.zdb"} : std::vector<std::string>{};
  const std::string before = has_file ? Snapshot(game_file()) : std::string();

  DropPackage();
  ASSERT_TRUE(ShowsTwin("revealed"));
  std::optional<GameLock> game;
  if (c.game_begins != nullptr) game.emplace(game_file(), c.game_begins);

  Click(spots::kActivar);
  ASSERT_EQ(twin().window().Label4.caption(), kErrorText);
  EXPECT_TRUE(ShowsTwin("error", 4s)) << "no error text within 4 s of the click";
  EXPECT_EQ(testing::FolderEntries(game_folder()), files);

  if (game) game->Release();
  if (has_file) {
    EXPECT_EQ(Snapshot(game_file()), before);
    EXPECT_TRUE(LockableAtOnce(game_file())) << "the pack holds the game's file after its failed edit";
  }
  Click(spots::kSair);
  EXPECT_TRUE(EndsWithStatusZero(2s));
  EXPECT_EQ(testing::FolderEntries(game_folder()), files) << "after the pack ended";
  if (has_file) {
    EXPECT_EQ(Snapshot(game_file()), before) << "after the pack ended";
  }
}

const FailureCase kFailures[] = {
    {"NoDatabaseInTheFolder", Game::kNoDatabase, nullptr},
    // The game is about to write: others may still read, no one else may write.
    {"GameHoldsTheWriteLock", Game::kFreshSample, "BEGIN IMMEDIATE"},
    // The game is writing: no one else may even read.
    {"GameHoldsTheFileExclusively", Game::kFreshSample, "BEGIN EXCLUSIVE"},
};

INSTANTIATE_TEST_SUITE_P(Failures, ActivationFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brelmo::e2e::road
