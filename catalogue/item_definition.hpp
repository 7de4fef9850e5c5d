// The types of the item catalogue: what an item is, and the database edit that
// each kind of effect makes. Constant data only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brelmo::catalogue {

// The window's data connections, by name.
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

// What an effect fixes: the connection, the index, and the assignments in order.
struct EffectDefinition {
  ItemEffect effect;
  ConnectionName connection;
  std::string_view index_name;
  std::span<const FieldAssignment> assignments;
};

const EffectDefinition& EffectOf(ItemEffect effect);

struct ItemDefinition {
  std::int16_t slot;  // 1 to 3; the category follows from it
  std::string_view hint;
  ItemEffect effect;
  std::string_view key;
  std::string_view success_text;
  std::string_view failure_text;

  ConnectionName connection() const { return EffectOf(effect).connection; }
  std::string_view index_name() const { return EffectOf(effect).index_name; }
  std::span<const FieldAssignment> assignments() const { return EffectOf(effect).assignments; }
};

// A series: its number and at most one item per slot (slot n at index n-1).
struct ItemSeries {
  int number;
  std::array<const ItemDefinition*, 3> slots;
};

}  // namespace brelmo::catalogue
