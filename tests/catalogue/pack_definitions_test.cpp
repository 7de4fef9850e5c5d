// The 22 pack definitions against the pack table: numbers, names, captions,
// tags, versions, status text heights, live items and data connections.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/pack_definitions.hpp"
#include "tests/catalogue/expected_packs.hpp"

namespace brelmo::catalogue {
namespace {

using catalogue_test::ExpectedPack;
using catalogue_test::kExpectedPacks;

// Turns the connections into one line, such as "Hospital: Contratados; Oficina: Nave". Comparing
// these lines checks names, sources, number and order at once, and a failure prints them readably.
// An empty list gives an empty string.
std::string Describe(std::span<const ConnectionSource> connections) {
  std::string text;
  for (const ConnectionSource& c : connections) {
    if (!text.empty()) text += "; ";
    switch (c.connection) {
      case ConnectionName::Hospital: text += "Hospital"; break;
      case ConnectionName::Oficina: text += "Oficina"; break;
      case ConnectionName::Artefactos: text += "Artefactos"; break;
    }
    text += ": " + std::string(c.record_source);
  }
  return text;
}

class PackDefinitionTest : public ::testing::TestWithParam<ExpectedPack> {
 protected:
  // The table is indexed by position, so it has to be in pack order: pack 1 at index 0, pack 22 at
  // index 21. A table that is too short throws through at() and does not read past its end.
  const PackDefinition& pack() const { return kPackDefinitions.at(static_cast<std::size_t>(GetParam().pack - 1)); }
};

// The first comparison also proves the position, since a row in the wrong place would show another
// pack's number. Caption, tag and version text are rebuilt from the numbers: series 5 with live
// slot 3 needs a caption ending in 5 and the tag Pacote3.
TEST_P(PackDefinitionTest, HoldsTheValuesOfItsRow) {
  const ExpectedPack& e = GetParam();
  const PackDefinition& p = pack();
  EXPECT_EQ(p.pack_number, e.pack);
  EXPECT_EQ(p.deliverable_name, catalogue_test::DeliverableName(e.pack));
  EXPECT_EQ(p.series_number, e.series);
  EXPECT_EQ(p.series_caption, "N\xC2\xBA" + std::to_string(e.series)) << "Nº is N, U+00BA";
  EXPECT_EQ(p.live_slot, e.live_slot);
  EXPECT_EQ(p.package_tag, "Pacote" + std::to_string(e.live_slot));
  EXPECT_EQ(p.revision, e.revision);
  EXPECT_EQ(p.version_text, catalogue_test::VersionText(e.revision));
  EXPECT_EQ(p.status_text_height, e.status_text_height);
  EXPECT_EQ(p.original_file_name, catalogue_test::OriginalFileName(e.pack));
}

// Looks the pack up by number and compares it with the entry found by position, so both ways must
// lead to the same pack.
TEST_P(PackDefinitionTest, IsWhatPackDefinitionForGives) {
  const PackDefinition chosen = PackDefinitionFor(GetParam().pack);
  EXPECT_EQ(chosen.deliverable_name, pack().deliverable_name);
  EXPECT_EQ(chosen.series_caption, pack().series_caption);
  EXPECT_EQ(chosen.package_tag, pack().package_tag);
  EXPECT_EQ(chosen.status_text_height, pack().status_text_height);
  EXPECT_EQ(Describe(chosen.data_connections()), Describe(pack().data_connections()));
}

// Follows the path from pack to series to slot, stopping at the first null, and checks that the
// item at its end is the one in the row.
TEST_P(PackDefinitionTest, HandsOutItsLiveItem) {
  const ExpectedPack& e = GetParam();
  const ItemSeries* series = FindSeries(pack().series_number);
  ASSERT_NE(series, nullptr);
  const ItemDefinition* item = ItemForSlot(*series, static_cast<std::int16_t>(pack().live_slot));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->effect, e.live_effect);
  EXPECT_EQ(item->key, e.live_key);
}

TEST_P(PackDefinitionTest, HoldsTheConnectionsOfItsSeriesInOrder) {
  EXPECT_EQ(Describe(pack().data_connections()), GetParam().connections);
}

// Ties two tables together: the connection that the item's effect needs must be among those of the
// pack, and opened on the table the effect edits. For pack 13 the water item needs Artefactos,
// whose source must be NaveStocks.
TEST_P(PackDefinitionTest, OpensTheTableItsLiveItemEdits) {
  const PackDefinition& p = pack();
  const ItemDefinition& item = *ItemForSlot(*FindSeries(p.series_number), static_cast<std::int16_t>(p.live_slot));
  const auto connections = p.data_connections();
  const auto found = std::find_if(connections.begin(), connections.end(),
                                  [&](const ConnectionSource& c) { return c.connection == item.connection(); });
  // Without a match, the iterator is the end and must not be dereferenced below.
  ASSERT_NE(found, connections.end());
  EXPECT_EQ(found->record_source, EffectOf(item.effect).table);
}

INSTANTIATE_TEST_SUITE_P(EveryPack, PackDefinitionTest, ::testing::ValuesIn(kExpectedPacks),
                         [](const auto& info) { return catalogue_test::DeliverableName(info.param.pack); });

// Starts from the catalogue, so an item that no pack hands out gives 0 and one handed out twice
// gives 2; both fail.
TEST(PackTableTest, TakesEveryItemOfTheCatalogueExactlyOnce) {
  for (const CatalogueEntry& entry : kCatalogue) {
    SCOPED_TRACE("series " + std::to_string(entry.series) + " slot " + std::to_string(entry.item.slot));
    EXPECT_EQ(std::count_if(kPackDefinitions.begin(), kPackDefinitions.end(),
                            [&](const PackDefinition& p) {
                              return p.series_number == entry.series && p.live_slot == entry.item.slot;
                            }),
              1);
  }
}

// Packs 11 and 12 also open Artefactos, but on Nave, so the test looks at the record source and
// not at the connection's name.
TEST(PackTableTest, OnlyPackThirteenOpensNaveStocks) {
  for (const PackDefinition& p : kPackDefinitions) {
    SCOPED_TRACE(std::string(p.deliverable_name));
    const auto connections = p.data_connections();
    const bool opens = std::any_of(connections.begin(), connections.end(),
                                   [](const ConnectionSource& c) { return c.record_source == "NaveStocks"; });
    EXPECT_EQ(opens, p.pack_number == 13);
  }
}

// 0 and 23 are the nearest numbers outside 1 to 22.
TEST(PackTableTest, PackDefinitionForRejectsNumbersOutsideTheTable) {
  for (int number : {-1, 0, 23, 100}) EXPECT_THROW(PackDefinitionFor(number), std::out_of_range) << number;
}

}  // namespace
}  // namespace brelmo::catalogue
