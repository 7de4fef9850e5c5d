// One deliverable: its pack definition is fixed when it is built
// (BRELMO_PACK_NUMBER), and nothing at run time chooses another.
#include "catalogue/pack_definitions.hpp"
#include "catalogue/version_block.hpp"
#include "pack/run_pack.hpp"

namespace {

constexpr brelmo::catalogue::PackDefinition kPack = brelmo::catalogue::PackDefinitionFor(BRELMO_PACK_NUMBER);

BRELMO_EMBED_VERSION_BLOCK(kPack)

}  // namespace

int main() { return brelmo::pack::RunPack(kPack); }
