// What makes one deliverable one particular pack. Constant data, settled when
// the deliverable is built.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "catalogue/item_definition.hpp"

namespace brelmo::catalogue {

struct ConnectionSource {
  ConnectionName connection;
  std::string_view record_source;  // the table it opens; empty in an unused place
};

struct PackDefinition {
  std::string_view deliverable_name;    // "Brelmo05", the base name of the program file
  int pack_number;                      // 1 to 22
  int series_number;                    // 1 to 8
  std::string_view series_caption;      // "Nº3"
  int live_slot;                        // 1 to 3
  std::string_view package_tag;         // "Pacote1"
  std::string_view version_text;        // "1.00.0006"
  int revision;                         // N of version 1.0.0.N
  int status_text_height;               // twips
  std::array<ConnectionSource, 3> connections;  // in order Hospital, Oficina, Artefactos; unused places last
  std::string_view original_file_name;  // "Brelmo05.Exe", as the version block names it

  // The connections the window holds: the used places, up to the first empty one.
  constexpr std::span<const ConnectionSource> data_connections() const {
    std::size_t count = 0;
    while (count < connections.size() && !connections[count].record_source.empty()) ++count;
    return {connections.data(), count};
  }
};

}  // namespace brelmo::catalogue
