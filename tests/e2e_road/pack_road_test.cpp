// The main road of every pack, the real program on a fresh sample database:
// the package dropped on the circle, ACTIVAR, the item's record edited and
// nothing else, the outcome on the screen, then SAIR.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/pack_definitions.hpp"
#include "tests/e2e_road/game_file.hpp"
#include "tests/e2e_road/road_fixture.hpp"

namespace brelmo::e2e::road {
namespace {

namespace spots = brelmo::testing::spots;

class PackRoadTest : public RoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(PackRoadTest, ActivarAppliesTheItemAndSairEnds) {
  const catalogue::PackDefinition definition = catalogue::PackDefinitionFor(GetParam());
  const catalogue::ItemDefinition& item = LiveItem(definition);
  Start(GetParam(), Game::kFreshSample);
  ASSERT_NE(ItemFields(fresh_copy(), item), AppliedFields(item))
      << "the sample database must need the item, or its edit cannot be seen";
  const std::string before = Snapshot(fresh_copy());
  ApplyItemEdit(fresh_copy(), item);
  const std::string expected = Snapshot(fresh_copy());

  DropPackage();
  ASSERT_EQ(twin().window().Label4.caption(), item.hint);
  ASSERT_TRUE(ShowsTwin("revealed"));
  EXPECT_EQ(Snapshot(game_file()), before) << "the reveal wrote into the game's file";

  Click(spots::kActivar);
  ASSERT_EQ(twin().window().Label4.caption(), item.success_text);
  EXPECT_TRUE(ShowsTwin("activated"));
  EXPECT_EQ(ItemFields(game_file(), item), AppliedFields(item));
  EXPECT_EQ(Snapshot(game_file()), expected) << "the file must differ from the fresh one by the item's edit alone";
  EXPECT_TRUE(LockableAtOnce(game_file())) << "the pack still holds the game's file after its save";

  Click(spots::kSair);
  EXPECT_TRUE(EndsWithStatusZero(2s));
  EXPECT_EQ(testing::FolderEntries(game_folder()), std::vector<std::string>{"qelmar7.zdb"});
}

INSTANTIATE_TEST_SUITE_P(AllPacks, PackRoadTest, ::testing::Range(1, 23), [](const auto& info) {
  return std::string(catalogue::PackDefinitionFor(info.param).deliverable_name);
});

}  // namespace
}  // namespace brelmo::e2e::road
