// What makes one deliverable one particular pack. Constant data, settled when
// the deliverable is built.
#pragma once

#include <cstddef>
#include <string_view>

#include "catalogue/item_definition.hpp"

namespace brelmo::catalogue {

struct ConnectionSource {
  ConnectionName connection;
  std::string_view record_source;  // the table it opens
};

struct PackDefinition {
  std::string_view deliverable_name;  // "Brelmo05"
  int pack_number;                    // 1 to 22
  int series_number;                  // 1 to 8
  std::string_view series_caption;    // "Nº3"
  int live_slot;                      // 1 to 3
  std::string_view package_tag;       // "Pacote1"
  int revision;                       // N of version 1.0.0.N
  int status_text_height;             // twips
  std::size_t connection_count;
  ConnectionSource connections[3];

  constexpr std::span<const ConnectionSource> data_connections() const { return {connections, connection_count}; }
};

}  // namespace brelmo::catalogue
