// Looking items up in the catalogue of eight series.
#pragma once

#include <cstddef>
#include <cstdint>

#include "catalogue/item_definition.hpp"
#include "catalogue/item_table.hpp"

namespace brelmo::catalogue {

// The series of that number, or nullptr outside 1 to 8.
constexpr const ItemSeries* FindSeries(int series_number) {
  if (series_number < 1 || series_number > kSeriesCount) return nullptr;
  return &kSeries[static_cast<std::size_t>(series_number - 1)];
}

// The item in `slot` of `series`, or nullptr for a slot outside 1 to 3 or one
// the series does not define (slots 2 and 3 of series 1).
constexpr const ItemDefinition* ItemForSlot(const ItemSeries& series, std::int16_t slot) {
  if (slot < 1 || slot > 3) return nullptr;
  return series.slots[static_cast<std::size_t>(slot - 1)];
}

}  // namespace brelmo::catalogue
