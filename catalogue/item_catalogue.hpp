// Looking items up in the catalogue of eight series.
#pragma once

#include <cstdint>

#include "catalogue/item_definition.hpp"

namespace brelmo::catalogue {

// The series of that number, or nullptr outside 1 to 8.
const ItemSeries* FindSeries(int series_number);

// The item in `slot` of `series`, or nullptr for a slot outside 1 to 3 or one
// the series does not define (slots 2 and 3 of series 1).
const ItemDefinition* ItemForSlot(const ItemSeries& series, std::int16_t slot);

}  // namespace brelmo::catalogue
