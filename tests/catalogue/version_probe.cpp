// A tiny program that carries one version block the way each deliverable
// does, for the test that extracts it from the built file.
#include "catalogue/pack_definitions.hpp"
#include "catalogue/version_block.hpp"
#include "tests/catalogue/probe_texts.hpp"

namespace {

constexpr brelmo::catalogue::PackDefinition kPack =
    brelmo::catalogue::PackDefinitionFor(brelmo::catalogue_test::kProbePack);

BRELMO_EMBED_VERSION_BLOCK_WITH(kPack, brelmo::catalogue_test::kProbePublisher,
                                brelmo::catalogue_test::kProbeLegalNotice)

}  // namespace

int main() { return kPack.pack_number == brelmo::catalogue_test::kProbePack ? 0 : 1; }
