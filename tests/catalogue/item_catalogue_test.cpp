// The item catalogue: lookups by series and slot, each slot's effect and the
// edit it makes, and the texts that must be stored exactly as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_catalogue.hpp"

namespace brelmo::catalogue {
namespace {

// Lookup for tests that need the item to exist. A missing series or slot throws with its number,
// so the test fails with a message that says which one, and callers can use the reference without
// a null check.
const ItemDefinition& Item(int series, std::int16_t slot) {
  const ItemSeries* s = FindSeries(series);
  if (s == nullptr) throw std::logic_error("no series " + std::to_string(series));
  const ItemDefinition* item = ItemForSlot(*s, slot);
  if (item == nullptr) throw std::logic_error("no item in slot " + std::to_string(slot));
  return *item;
}

class FindSeriesTest : public ::testing::TestWithParam<int> {};

// The numbers 1 to 8 must give a series that carries the same number, which also catches a lookup
// that returns a neighbour; anything else must give null.
TEST_P(FindSeriesTest, GivesTheSeriesOfThatNumberOrNone) {
  const int number = GetParam();
  const ItemSeries* series = FindSeries(number);
  if (number < 1 || number > 8) {
    EXPECT_EQ(series, nullptr);
  } else {
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->number, number);
  }
}

// 0 and 9 lie just outside the range on either side; -1 and 32767 stand for values far from any
// series.
INSTANTIATE_TEST_SUITE_P(Numbers, FindSeriesTest, ::testing::Values(-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32767));

struct SlotCase {
  int series;
  std::int16_t slot;
  bool present;
};

// Crosses the 8 series with 8 slots into 64 cases. Slots 1 to 3 are present, except that series 1
// has only slot 1, so 1 + 7 * 3 = 22 cases expect an item and 42 expect null. The extreme values
// are the limits of a 16-bit slot.
std::vector<SlotCase> AllSlotCases() {
  std::vector<SlotCase> cases;
  for (int series = 1; series <= 8; ++series)
    for (std::int16_t slot : {std::int16_t{-32768}, std::int16_t{-1}, std::int16_t{0}, std::int16_t{1},
                              std::int16_t{2}, std::int16_t{3}, std::int16_t{4}, std::int16_t{32767}})
      cases.push_back({series, slot, slot >= 1 && slot <= 3 && (series != 1 || slot == 1)});
  return cases;
}

class ItemForSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ItemForSlotTest, GivesTheItemOfThatSlotOrNone) {
  const SlotCase c = GetParam();
  // The series is dereferenced unchecked, which relies on AllSlotCases using only the numbers 1 to
  // 8, those FindSeriesTest expects to exist.
  const ItemDefinition* item = ItemForSlot(*FindSeries(c.series), c.slot);
  if (!c.present) {
    EXPECT_EQ(item, nullptr);
  } else {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->slot, c.slot);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySeries, ItemForSlotTest, ::testing::ValuesIn(AllSlotCases()),
                         [](const auto& info) {
                           const std::int16_t slot = info.param.slot;
                           // GoogleTest allows no minus sign in a test name, so slot -1 becomes
                           // Slot" + "Minus1. Negating -32768 does not overflow, because the
                           // 16-bit value is promoted to int first.
                           return "Series" + std::to_string(info.param.series) + "Slot" +
                                  (slot < 0 ? "Minus" + std::to_string(-slot) : std::to_string(slot));
                         });

// One row of the table below: series and slot find the item, effect and key are what it must hold.
struct ItemCase {
  int series;
  std::int16_t slot;
  ItemEffect effect;
  std::string_view key;
};

// The effect and key of every item, as the table of items gives them.
constexpr ItemCase kItems[] = {
    {1, 1, ItemEffect::RelieveCrewStress, "Eng. Naval"},
    {2, 1, ItemEffect::HealCrewMember, "Piloto"},     {2, 2, ItemEffect::RepairModule, "CPU1"},
    {2, 3, ItemEffect::RepairModule, "SV1"},          {3, 1, ItemEffect::HealCrewMember, "Cientista"},
    {3, 2, ItemEffect::RepairModule, "CPU2"},         {3, 3, ItemEffect::RepairModule, "SV2"},
    {4, 1, ItemEffect::HealCrewMember, "Medicina"},   {4, 2, ItemEffect::RepairModule, "CPU3"},
    {4, 3, ItemEffect::RepairModule, "IA"},           {5, 1, ItemEffect::HealCrewMember, "Eng. Sistemas"},
    {5, 2, ItemEffect::RepairModule, "SRM"},          {5, 3, ItemEffect::RefillWater, "RAgua"},
    {6, 1, ItemEffect::HealCrewMember, "Eng. Naval"}, {6, 2, ItemEffect::RepairModule, "SV3"},
    {6, 3, ItemEffect::RepairModule, "PS"},           {7, 1, ItemEffect::HealCrewMember, "Medicina"},
    {7, 2, ItemEffect::RepairModule, "ModMedicina"},  {7, 3, ItemEffect::RepairModule, "ModTreino"},
    {8, 1, ItemEffect::HealCrewMember, "Co-Piloto"},  {8, 2, ItemEffect::RepairModule, "Laboratorio"},
    {8, 3, ItemEffect::RepairModule, "ModRecriativo"},
};

class ItemTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemTest, HasItsEffectAndKey) {
  const ItemCase c = GetParam();
  const ItemDefinition& item = Item(c.series, c.slot);
  EXPECT_EQ(item.effect, c.effect);
  EXPECT_EQ(item.key, c.key);
}

// Series and slot together are unique in the table, so the names are too, for example
// Series5Slot3.
INSTANTIATE_TEST_SUITE_P(EveryItem, ItemTest, ::testing::ValuesIn(kItems), [](const auto& info) {
  return "Series" + std::to_string(info.param.series) + "Slot" + std::to_string(info.param.slot);
});

// Counts addresses, not contents, because two items may be equal in every text and still be
// separate entries, as the medics of series 4 and 7 are. The size check catches an item too many
// or too few; the counts then show that no two slots lead to the same object.
TEST(ItemCatalogueTest, HoldsTwentyTwoItemsEachOnce) {
  std::vector<const ItemDefinition*> seen;
  for (int series = 1; series <= 8; ++series)
    for (std::int16_t slot = 1; slot <= 3; ++slot)
      if (const ItemDefinition* item = ItemForSlot(*FindSeries(series), slot)) seen.push_back(item);
  ASSERT_EQ(seen.size(), std::size(kItems));
  for (const ItemCase& c : kItems) EXPECT_EQ(std::count(seen.begin(), seen.end(), &Item(c.series, c.slot)), 1);
}

// What one field of a record must be set to. The type decides which of integer and text counts;
// the other is left at 0 or empty and is not compared.
struct Assignment {
  std::string_view field;
  ValueType type;
  std::int16_t integer;
  std::string_view text;
};

// The whole edit an effect stands for: the connection and table it goes to, the index used there
// and the assignments in order.
struct EffectCase {
  ItemEffect effect;
  ConnectionName connection;
  std::string_view table;
  std::string_view index;
  std::vector<Assignment> assignments;
};

class EffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectTest, FixesConnectionIndexAndAssignmentsInOrder) {
  const EffectCase& c = GetParam();
  const EffectDefinition& effect = EffectOf(c.effect);
  EXPECT_EQ(effect.effect, c.effect);
  EXPECT_EQ(effect.connection, c.connection);
  EXPECT_EQ(effect.table, c.table);
  EXPECT_EQ(effect.index_name, c.index);
  // Must stop the test on a mismatch, since the loop indexes both lists by the same position.
  ASSERT_EQ(effect.assignments.size(), c.assignments.size());
  for (std::size_t i = 0; i < c.assignments.size(); ++i) {
    SCOPED_TRACE("assignment " + std::to_string(i));
    EXPECT_EQ(effect.assignments[i].field, c.assignments[i].field);
    EXPECT_EQ(effect.assignments[i].type, c.assignments[i].type);
    // Reads only the member the type selects, so a leftover value in the unused one does not fail
    // the test.
    if (c.assignments[i].type == ValueType::Integer16)
      EXPECT_EQ(effect.assignments[i].integer, c.assignments[i].integer);
    else
      EXPECT_EQ(effect.assignments[i].text, c.assignments[i].text);
  }
}

// Healing sets Saude to 100 and relieving sets Stress to 0 in the same table through the same
// index, so only the assignment tells those two apart. Repairing a module is the one effect with
// two assignments: Estado to 100 first, then Activo to the text S.
INSTANTIATE_TEST_SUITE_P(
    EveryEffect, EffectTest,
    ::testing::Values(
        EffectCase{ItemEffect::HealCrewMember, ConnectionName::Hospital, "Contratados", "IndProf",
                   {{"Saude", ValueType::Integer16, 100, {}}}},
        EffectCase{ItemEffect::RelieveCrewStress, ConnectionName::Hospital, "Contratados", "IndProf",
                   {{"Stress", ValueType::Integer16, 0, {}}}},
        EffectCase{ItemEffect::RepairModule, ConnectionName::Oficina, "Nave", "IndPesquisa",
                   {{"Estado", ValueType::Integer16, 100, {}}, {"Activo", ValueType::Text, 0, "S"}}},
        EffectCase{ItemEffect::RefillWater, ConnectionName::Artefactos, "NaveStocks", "IndStock",
                   {{"Stock", ValueType::Integer16, 100, {}}}}));

// The cast makes a value outside the four effects tested above. EffectOf must throw for it and not
// hand back some other effect's definition.
TEST(EffectOfTest, RejectsAValueThatNamesNoEffect) {
  EXPECT_THROW(EffectOf(static_cast<ItemEffect>(4)), std::out_of_range);
}

// Accented letters written as their UTF-8 bytes, so a change of the source's
// encoding cannot pass unnoticed: ã C3 A3, ç C3 A7, ú C3 BA.
struct TextCase {
  // Becomes the test's name, so it has to be unique and made of letters and digits only.
  const char* name;
  int series;
  std::int16_t slot;
  // A pointer to member picks which text of the item is checked, so one test body serves hints,
  // success texts and failure texts alike.
  std::string_view ItemDefinition::*text;
  std::string_view expected;
};

// Some literals are split, as in "\xBA" "de", because a hex escape takes every hex digit that
// follows: unsplit, the d and e would join the escape. Before a letter such as o no split is
// needed. The rows single out spellings that differ between texts and keys, such as Recreativo in
// the hint over the key ModRecriativo.
constexpr TextCase kTexts[] = {
    {"WaterHintSmallLetter", 5, 3, &ItemDefinition::hint, "Este Item reabastece a nave de Agua"},
    {"WaterSuccessNoAccent", 5, 3, &ItemDefinition::success_text, "Stocks de Agua reabastecidos."},
    {"WaterFailureSmallAgua", 5, 3, &ItemDefinition::failure_text,
     "Os reservatorios de agua n\xC3\xA3o puderam ser reabastecidos."},
    {"HealHintWritesSaudeWithAccent", 2, 1, &ItemDefinition::hint, "Este Item Restabelece o Piloto: Sa\xC3\xBA" "de"},
    {"StressHint", 1, 1, &ItemDefinition::hint, "Este Item Restabelece o Eng. Naval: Stress"},
    {"NavalHealHint", 6, 1, &ItemDefinition::hint, "Este Item Restabelece o Eng. Naval: Sa\xC3\xBA" "de"},
    {"MedicoHintOverMedicinaKey", 4, 1, &ItemDefinition::hint, "Este Item Restabelece o Medico: Sa\xC3\xBA" "de"},
    {"MedicoSuccess", 4, 1, &ItemDefinition::success_text, "Medico Restabelecido."},
    {"EngenheiroSistemasHint", 5, 1, &ItemDefinition::hint,
     "Este Item Restabelece o Engenheiro Sistemas: Sa\xC3\xBA" "de"},
    {"EngSistemasFailure", 5, 1, &ItemDefinition::failure_text, "N\xC3\xA3o existe Eng. Sistemas a bordo."},
    {"MmHint", 7, 2, &ItemDefinition::hint, "Este Item Repara o MM"},
    {"ModuloDeMedicinaFailure", 7, 2, &ItemDefinition::failure_text,
     "O Modulo de Medicina n\xC3\xA3o se encontra em condi\xC3\xA7\xC3\xB5" "es de repara\xC3\xA7\xC3\xA3o."},
    {"MtHint", 7, 3, &ItemDefinition::hint, "Este Item Repara o MT"},
    {"ModuloDeTreinoSuccess", 7, 3, &ItemDefinition::success_text, "Modulo de Treino Reparado."},
    {"RecreativoHintOverRecriativoKey", 8, 3, &ItemDefinition::hint, "Este Item Repara o Modulo Recreativo"},
    {"RecreativoSuccess", 8, 3, &ItemDefinition::success_text, "Modulo Recreativo Reparado."},
    {"CoPilotoHint", 8, 1, &ItemDefinition::hint, "Este Item Restabelece o Co-Piloto: Sa\xC3\xBA" "de"},
    {"Cpu1Failure", 2, 2, &ItemDefinition::failure_text,
     "O CPU1 n\xC3\xA3o se encontra em condi\xC3\xA7\xC3\xB5" "es de repara\xC3\xA7\xC3\xA3o."},
};

class ItemTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ItemTextTest, IsStoredExactlyAsWritten) {
  const TextCase& c = GetParam();
  // Compares byte by byte, so a changed accent, capital letter or full stop fails the test.
  EXPECT_EQ(Item(c.series, c.slot).*c.text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(SingledOut, ItemTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The hint is read by people and the field name is matched against data, so the two spellings must
// stay different. Changing either one to agree with the other fails here.
TEST(ItemTextTest, HealHintsSayTheAccentedWordWhileTheFieldHasNone) {
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.item.effect != ItemEffect::HealCrewMember) continue;
    SCOPED_TRACE(std::string(entry.item.key));
    EXPECT_TRUE(entry.item.hint.ends_with(": Sa\xC3\xBA" "de"));
    // Checked before the index below, which needs at least one assignment; healing must also
    // change nothing but this one field.
    ASSERT_EQ(entry.item.assignments().size(), 1u);
    EXPECT_EQ(entry.item.assignments()[0].field, "Saude");
  }
}

// The key Eng. Naval belongs to two items, so the key alone does not identify an item. Series 1
// sets Stress to 0 and series 6 sets Saude to 100; of the texts only the hint tells the player
// which of them it is.
TEST(ItemPairsTest, NavalStressAndNavalHealShareKeyAndTextsButNotTheEdit) {
  const ItemDefinition& stress = Item(1, 1);
  const ItemDefinition& heal = Item(6, 1);
  EXPECT_EQ(stress.key, "Eng. Naval");
  EXPECT_EQ(heal.key, stress.key);
  EXPECT_EQ(heal.success_text, stress.success_text);
  EXPECT_EQ(heal.failure_text, stress.failure_text);
  EXPECT_EQ(stress.success_text, "Eng. Naval Restabelecido.");
  EXPECT_EQ(stress.failure_text, "N\xC3\xA3o existe Eng. Naval a bordo.");
  EXPECT_NE(heal.hint, stress.hint);
  ASSERT_EQ(stress.assignments().size(), 1u);
  ASSERT_EQ(heal.assignments().size(), 1u);
  EXPECT_EQ(stress.assignments()[0].field, "Stress");
  EXPECT_EQ(stress.assignments()[0].integer, 0);
  EXPECT_EQ(heal.assignments()[0].field, "Saude");
  EXPECT_EQ(heal.assignments()[0].integer, 100);
}

// Both are checked against the same literals, so a change to one medic that is not made to the
// other fails.
TEST(ItemPairsTest, MedicsOfSeriesFourAndSevenAreEqualItems) {
  const ItemDefinition& four = Item(4, 1);
  const ItemDefinition& seven = Item(7, 1);
  // Equal contents, yet two entries: each series must hold its own item and not share one object.
  EXPECT_NE(&four, &seven);
  for (const ItemDefinition* item : {&four, &seven}) {
    EXPECT_EQ(item->effect, ItemEffect::HealCrewMember);
    EXPECT_EQ(item->key, "Medicina");
    EXPECT_EQ(item->hint, "Este Item Restabelece o Medico: Sa\xC3\xBA" "de");
    EXPECT_EQ(item->success_text, "Medico Restabelecido.");
    EXPECT_EQ(item->failure_text, "N\xC3\xA3o existe Medico a bordo.");
  }
}

}  // namespace
}  // namespace brelmo::catalogue
