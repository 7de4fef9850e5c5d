// Which values a field can take. SQLite itself would store any value in any
// column; the game's fields are typed, so a value is converted to the field's
// kind here, or refused.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/data/data_connection.hpp"
#include "platform/data/table_schema.hpp"

namespace brelmo::platform::sqlite {

using StoredValue = std::variant<std::int64_t, double, std::string>;

// `value` as `field` stores it. Integers go into numeric fields as they are
// and into text fields as decimal text; a text goes into a numeric field only
// when it is a number of that kind ("12" into an integer field, "1.5" into a
// real one), and into a text field only within its declared length. Throws
// DataError for anything else.
StoredValue ValueForField(const Field& field, const FieldValue& value);

}  // namespace brelmo::platform::sqlite
