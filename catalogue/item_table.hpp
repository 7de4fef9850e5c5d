// The eight item series: every item's slot, effect, key and texts, one row per
// item, each text whole as the player reads it. Built into every pack; a pack
// looks its own series up through item_catalogue.hpp.
#pragma once

#include <array>
#include <string_view>

#include "catalogue/item_definition.hpp"
#include "catalogue/table_checks.hpp"

namespace brelmo::catalogue {

// Holds the items as one flat constant table, then derives from it a per-series view whose slots
// point back into the table's own rows. The view is built by searching the table for each series
// and slot, so a pair without a row becomes a null slot and the texts exist only once. Both are
// computed at compile time, and the assertions at the end stop the build when a row breaks the
// layout or the wording. The order of declarations matters: the rows come first, then the search,
// then the view, then the checks that read all three.
struct CatalogueEntry {
  int series;  // 1 to 8
  ItemDefinition item;
};

// The size is 1 item for series 1 plus 3 for each of the other seven: 1 + 7 * 3 = 22. A row too
// many does not compile; a row too few leaves a zeroed entry with series 0, which the range
// assertion below refuses. Lookups match on series and slot, so the order of rows carries no
// meaning. The key is what gets sought in the database and may differ from the texts: series 4
// slot 1 seeks "Medicina" but tells the player "Medico".
inline constexpr std::array<CatalogueEntry, 22> kCatalogue{{
    {.series = 1, .item = {.slot = 1, .effect = ItemEffect::RelieveCrewStress, .key = "Eng. Naval",
                           .hint = "Este Item Restabelece o Eng. Naval: Stress",
                           .success_text = "Eng. Naval Restabelecido.",
                           .failure_text = "Não existe Eng. Naval a bordo."}},
    {.series = 2, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Piloto",
                           .hint = "Este Item Restabelece o Piloto: Saúde",
                           .success_text = "Piloto Restabelecido.",
                           .failure_text = "Não existe Piloto a bordo."}},
    {.series = 2, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "CPU1",
                           .hint = "Este Item Repara o CPU1",
                           .success_text = "CPU1 Reparado.",
                           .failure_text = "O CPU1 não se encontra em condições de reparação."}},
    {.series = 2, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "SV1",
                           .hint = "Este Item Repara o SV1",
                           .success_text = "SV1 Reparado.",
                           .failure_text = "O SV1 não se encontra em condições de reparação."}},
    {.series = 3, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Cientista",
                           .hint = "Este Item Restabelece o Cientista: Saúde",
                           .success_text = "Cientista Restabelecido.",
                           .failure_text = "Não existe Cientista a bordo."}},
    {.series = 3, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "CPU2",
                           .hint = "Este Item Repara o CPU2",
                           .success_text = "CPU2 Reparado.",
                           .failure_text = "O CPU2 não se encontra em condições de reparação."}},
    {.series = 3, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "SV2",
                           .hint = "Este Item Repara o SV2",
                           .success_text = "SV2 Reparado.",
                           .failure_text = "O SV2 não se encontra em condições de reparação."}},
    {.series = 4, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Medicina",
                           .hint = "Este Item Restabelece o Medico: Saúde",
                           .success_text = "Medico Restabelecido.",
                           .failure_text = "Não existe Medico a bordo."}},
    {.series = 4, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "CPU3",
                           .hint = "Este Item Repara o CPU3",
                           .success_text = "CPU3 Reparado.",
                           .failure_text = "O CPU3 não se encontra em condições de reparação."}},
    {.series = 4, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "IA",
                           .hint = "Este Item Repara o IA",
                           .success_text = "IA Reparado.",
                           .failure_text = "O IA não se encontra em condições de reparação."}},
    {.series = 5, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Eng. Sistemas",
                           .hint = "Este Item Restabelece o Engenheiro Sistemas: Saúde",
                           .success_text = "Eng. Sistemas Restabelecido.",
                           .failure_text = "Não existe Eng. Sistemas a bordo."}},
    {.series = 5, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "SRM",
                           .hint = "Este Item Repara o SRM",
                           .success_text = "SRM Reparado.",
                           .failure_text = "O SRM não se encontra em condições de reparação."}},
    {.series = 5, .item = {.slot = 3, .effect = ItemEffect::RefillWater, .key = "RAgua",
                           .hint = "Este Item reabastece a nave de Agua",
                           .success_text = "Stocks de Agua reabastecidos.",
                           .failure_text = "Os reservatorios de agua não puderam ser reabastecidos."}},
    {.series = 6, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Eng. Naval",
                           .hint = "Este Item Restabelece o Eng. Naval: Saúde",
                           .success_text = "Eng. Naval Restabelecido.",
                           .failure_text = "Não existe Eng. Naval a bordo."}},
    {.series = 6, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "SV3",
                           .hint = "Este Item Repara o SV3",
                           .success_text = "SV3 Reparado.",
                           .failure_text = "O SV3 não se encontra em condições de reparação."}},
    {.series = 6, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "PS",
                           .hint = "Este Item Repara o PS",
                           .success_text = "PS Reparado.",
                           .failure_text = "O PS não se encontra em condições de reparação."}},
    {.series = 7, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Medicina",
                           .hint = "Este Item Restabelece o Medico: Saúde",
                           .success_text = "Medico Restabelecido.",
                           .failure_text = "Não existe Medico a bordo."}},
    {.series = 7, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "ModMedicina",
                           .hint = "Este Item Repara o MM",
                           .success_text = "Modulo de Medicina Reparado.",
                           .failure_text = "O Modulo de Medicina não se encontra em condições de reparação."}},
    {.series = 7, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "ModTreino",
                           .hint = "Este Item Repara o MT",
                           .success_text = "Modulo de Treino Reparado.",
                           .failure_text = "O Modulo de Treino não se encontra em condições de reparação."}},
    {.series = 8, .item = {.slot = 1, .effect = ItemEffect::HealCrewMember, .key = "Co-Piloto",
                           .hint = "Este Item Restabelece o Co-Piloto: Saúde",
                           .success_text = "Co-Piloto Restabelecido.",
                           .failure_text = "Não existe Co-Piloto a bordo."}},
    {.series = 8, .item = {.slot = 2, .effect = ItemEffect::RepairModule, .key = "Laboratorio",
                           .hint = "Este Item Repara o Laboratorio",
                           .success_text = "Laboratorio Reparado.",
                           .failure_text = "O Laboratorio não se encontra em condições de reparação."}},
    {.series = 8, .item = {.slot = 3, .effect = ItemEffect::RepairModule, .key = "ModRecriativo",
                           .hint = "Este Item Repara o Modulo Recreativo",
                           .success_text = "Modulo Recreativo Reparado.",
                           .failure_text = "O Modulo Recreativo não se encontra em condições de reparação."}},
}};

// Sizes the per-series view and bounds the range check on the rows. Raising it without adding rows
// gives the new series three null slots, and the slot assertion then fails.
inline constexpr int kSeriesCount = 8;

// The entry of `series` and `slot`, or nullptr.
constexpr const ItemDefinition* CatalogueItem(int series, int slot) {
  // The loop variable must stay a reference: the address returned is that of the row inside the
  // table, which lives as long as the program. A copy would leave the caller with a dangling
  // pointer. The first match wins, so (5, 3) walks past twelve rows and returns the "RAgua" item.
  for (const CatalogueEntry& entry : kCatalogue)
    if (entry.series == series && entry.item.slot == slot) return &entry.item;
  // Reached for (1, 2) and (1, 3), which have no row; the view below relies on this null to mark a
  // slot the series does not define.
  return nullptr;
}

inline constexpr std::array<ItemSeries, kSeriesCount> kSeries = [] {
  std::array<ItemSeries, kSeriesCount> all{};
  // Series numbers start at 1 and array places at 0, so series 5 lands at place 4. FindSeries
  // subtracts the same one when it reads.
  for (int n = 1; n <= kSeriesCount; ++n)
    all[n - 1] = {.number = n, .slots = {CatalogueItem(n, 1), CatalogueItem(n, 2), CatalogueItem(n, 3)}};
  return all;
}();

namespace checks {

// Both crew effects share one hint wording, so the hint check at the end treats them alike.
constexpr bool IsCrewEffect(ItemEffect e) {
  return e == ItemEffect::HealCrewMember || e == ItemEffect::RelieveCrewStress;
}

// The effect each slot must have: crew effects in slot 1 (stress only in Nº1),
// module repairs in slots 2 and 3, but the water in slot 3 of Nº5.
constexpr ItemEffect ExpectedEffect(int series, int slot) {
  // Series 1 and 6 both seek "Eng. Naval" in slot 1, but the first sets Stress to 0 and the second
  // sets Saude to 100.
  if (slot == 1) return series == 1 ? ItemEffect::RelieveCrewStress : ItemEffect::HealCrewMember;
  // This exception has to be tested before the general answer below, which would otherwise call
  // the water a repair.
  if (slot == 3 && series == 5) return ItemEffect::RefillWater;
  // Also the answer for slots out of range, so it means something only for rows that pass the
  // range assertion.
  return ItemEffect::RepairModule;
}

constexpr bool SlotsHeld(const ItemSeries& s) {
  const std::size_t held = CountIf(s.slots, [](const ItemDefinition* item) { return item != nullptr; });
  // The count alone would accept a series 1 whose single item sat in slot 2 or 3, hence the extra
  // test on the first slot.
  return s.number == 1 ? held == 1 && s.slots[0] != nullptr : held == 3;
}

}  // namespace checks

// A row outside these ranges would never be picked up by the view, so its item would be lost
// without a sign.
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  return e.series >= 1 && e.series <= kSeriesCount && e.item.slot >= 1 && e.item.slot <= 3;
}), "every item belongs to a series 1 to 8 and a slot 1 to 3");
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  // Compares addresses, not contents. With two rows for (2, 1), the search finds the earlier one
  // for both, so the later row fails to find itself.
  return CatalogueItem(e.series, e.item.slot) == &e.item;
}), "no two items share series and slot");
// Catches a missing row from the other side: the series it belonged to is left with a null slot.
static_assert(checks::Every(kSeries, checks::SlotsHeld), "series Nº1 holds slot 1 only, Nº2 to Nº8 all three");
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  return e.item.effect == checks::ExpectedEffect(e.series, e.item.slot);
}), "slot 1 crew, slot 2 repair, slot 3 repair but the water in Nº5");
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  const ItemDefinition& i = e.item;
  // The outcome texts need no test for emptiness, since an empty text does not end in a full stop.
  // The hint must not end in one, so it needs its own.
  return !i.key.empty() && !i.hint.empty() && !i.hint.ends_with('.') && i.success_text.ends_with('.') &&
         i.failure_text.ends_with('.');
}), "every item has a key and a hint, and its outcome texts end in a full stop");
static_assert(checks::Every(kCatalogue, [](const CatalogueEntry& e) {
  const ItemDefinition& i = e.item;
  // The prefix ends in a space, so the name that follows stands as a separate word. The comparison
  // is exact, including capitals.
  if (checks::IsCrewEffect(i.effect)) return i.hint.starts_with("Este Item Restabelece o ");
  if (i.effect == ItemEffect::RepairModule) return i.hint.starts_with("Este Item Repara o ");
  // Only the water refill gets here; its hint, "Este Item reabastece a nave de Agua", follows
  // neither pattern.
  return true;
}), "crew and module hints read alike");

}  // namespace brelmo::catalogue
