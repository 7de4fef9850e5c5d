// The window's three standard connections, built from their fixed table.
#include "platform/data/data_connection_settings.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brelmo::platform {

DataConnectionSettings StandardConnectionSettings(std::string name, std::string record_source) {
  // The match is exact, so "hospital" is refused here, although table and field names elsewhere
  // ignore case.
  const auto* known = std::find_if(kStandardConnections.begin(), kStandardConnections.end(),
                                   [&](const StandardConnection& c) { return c.name == name; });
  if (known == kStandardConnections.end()) throw std::invalid_argument("no standard data connection " + name);
  DataConnectionSettings settings;
  // Moved only now, because the search compares against the name and the refusal quotes it. Fields
  // not set here keep their defaults, among them the engine, the database file and shared,
  // read-write opening.
  settings.name = std::move(name);
  settings.record_source = std::move(record_source);
  settings.caption = std::string(known->caption);
  settings.place_twips = known->place_twips;
  return settings;
}

}  // namespace brelmo::platform
