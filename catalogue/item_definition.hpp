// The types of the item catalogue: what an item is, and the database edit that
// each kind of effect makes. Constant data only, usable in constant expressions
// so that the tables built from these types are checked when they are compiled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brelmo::catalogue {

// The window's data connections, by name. The order is the order in which a
// pack lists them.
enum class ConnectionName { Hospital, Oficina, Artefactos };

enum class ItemEffect { HealCrewMember, RelieveCrewStress, RepairModule, RefillWater };

enum class ValueType { Integer16, Text };

// One field assignment of an edit: the field's name and its value, either a
// 16-bit integer or a text.
struct FieldAssignment {
  std::string_view field;
  ValueType type;
  std::int16_t integer = 0;
  std::string_view text = {};
};

// What an effect fixes: the connection and the table the item edits through
// it, the index, and the assignments in order.
struct EffectDefinition {
  ItemEffect effect;
  ConnectionName connection;
  std::string_view table;
  std::string_view index_name;
  std::span<const FieldAssignment> assignments;
};

inline constexpr FieldAssignment kHealAssignments[] = {
    {.field = "Saude", .type = ValueType::Integer16, .integer = 100},
};
inline constexpr FieldAssignment kRelieveStressAssignments[] = {
    {.field = "Stress", .type = ValueType::Integer16, .integer = 0},
};
inline constexpr FieldAssignment kRepairAssignments[] = {
    {.field = "Estado", .type = ValueType::Integer16, .integer = 100},
    {.field = "Activo", .type = ValueType::Text, .text = "S"},
};
inline constexpr FieldAssignment kRefillWaterAssignments[] = {
    {.field = "Stock", .type = ValueType::Integer16, .integer = 100},
};

// One row per effect, in the order of ItemEffect.
inline constexpr std::array<EffectDefinition, 4> kEffects{{
    {.effect = ItemEffect::HealCrewMember, .connection = ConnectionName::Hospital, .table = "Contratados",
     .index_name = "IndProf", .assignments = kHealAssignments},
    {.effect = ItemEffect::RelieveCrewStress, .connection = ConnectionName::Hospital, .table = "Contratados",
     .index_name = "IndProf", .assignments = kRelieveStressAssignments},
    {.effect = ItemEffect::RepairModule, .connection = ConnectionName::Oficina, .table = "Nave",
     .index_name = "IndPesquisa", .assignments = kRepairAssignments},
    {.effect = ItemEffect::RefillWater, .connection = ConnectionName::Artefactos, .table = "NaveStocks",
     .index_name = "IndStock", .assignments = kRefillWaterAssignments},
}};

static_assert([] {
  for (std::size_t i = 0; i < kEffects.size(); ++i)
    if (static_cast<std::size_t>(kEffects[i].effect) != i) return false;
  return true;
}(), "each effect's row stands at the place of its value");

// The row of `effect`; an out-of-range value throws std::out_of_range.
constexpr const EffectDefinition& EffectOf(ItemEffect effect) {
  return kEffects.at(static_cast<std::size_t>(effect));
}

struct ItemDefinition {
  std::int16_t slot;  // 1 to 3; the category follows from it
  ItemEffect effect;
  std::string_view key;  // the value sought on the effect's index
  std::string_view hint;
  std::string_view success_text;
  std::string_view failure_text;

  constexpr ConnectionName connection() const { return EffectOf(effect).connection; }
  constexpr std::string_view index_name() const { return EffectOf(effect).index_name; }
  constexpr std::span<const FieldAssignment> assignments() const { return EffectOf(effect).assignments; }
};

// A series: its number and at most one item per slot (slot n at index n-1).
struct ItemSeries {
  int number;
  std::array<const ItemDefinition*, 3> slots;
};

}  // namespace brelmo::catalogue
