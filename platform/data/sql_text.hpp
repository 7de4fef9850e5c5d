// Identifiers as SQL text, and SQLite's own rule for names that differ only
// in case.
#pragma once

#include <string>
#include <string_view>

namespace brelmo::platform::sqlite {

// `name` as a double-quoted identifier with embedded quotes doubled: whatever
// the name holds, it stays one name.
std::string QuoteIdentifier(std::string_view name);

// SQLite compares names without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

}  // namespace brelmo::platform::sqlite
