// The settings of a data connection, and the fixed settings of the window's
// three connections to the game's database (caption, place and size in twips).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace brelmo::platform {

enum class RecordSetType { Table };

struct DataConnectionSettings {
  std::string name;                           // "Hospital"
  std::string connect = "Access";             // the kind of engine; the only one we have
  std::string database_name = "qelmar7.zdb";  // relative to the current folder
  bool exclusive = false;
  bool read_only = false;
  std::string record_source;  // "Contratados"
  RecordSetType record_set_type = RecordSetType::Table;
  std::string caption;  // "Data Hospital"
  Rect place_twips;     // left, top, width, height: kept, never drawn
  bool visible = false;
};

struct StandardConnection {
  std::string_view name;
  std::string_view caption;
  Rect place_twips;
};

inline constexpr std::array<StandardConnection, 3> kStandardConnections{{
    {"Hospital", "Data Hospital", {4620, 3075, 2295, 300}},
    {"Oficina", "Data Oficina", {4680, 3360, 2295, 300}},
    {"Artefactos", "Data Artefactos", {4680, 3720, 2295, 300}},
}};

// The settings of the standard connection `name` on `record_source`: shared,
// read-write, table-type, hidden. Throws std::invalid_argument for a name that
// is none of the three.
DataConnectionSettings StandardConnectionSettings(std::string name, std::string record_source);

}  // namespace brelmo::platform
