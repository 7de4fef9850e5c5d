// Runs one pack: opens its window on the display and drives it until it ends.
#pragma once

#include "catalogue/pack_definition.hpp"

namespace brelmo::pack {

// Returns the process's exit status. A failure no handler traps is reported
// to the user and ends the program with status 1.
int RunPack(const catalogue::PackDefinition& pack);

}  // namespace brelmo::pack
