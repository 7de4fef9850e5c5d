// An item's edit run on a data connection as the window's ACTIVAR runs it:
// index, seek, no-match test, edit, assignments, save, each step trapped; a
// failure of one of the first three ends the edit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_connection.hpp"

namespace brelmo::testing {

struct Assignment {
  std::string field;
  platform::FieldValue value;
};

struct EditOutcome {
  bool no_match = false;
  // The steps that failed, in order: "SetCurrentIndex", "SeekKey",
  // "NoMatchFlag", "BeginEdit", "SetFieldValue(<field>)", "SaveRecord".
  std::vector<std::string> failed;
};

EditOutcome RunItemEdit(platform::DataConnection& connection, std::string_view index, std::string_view key,
                        const std::vector<Assignment>& assignments);

// The settings of a connection on "qelmar7.zdb" in the current folder.
platform::DataConnectionSettings ConnectionOn(std::string record_source);

}  // namespace brelmo::testing
