#include "pack/run_pack.hpp"

#include <exception>

#include "pack/brelmo_window.hpp"
#include "platform/host/sdl_host.hpp"

namespace brelmo::pack {

int RunPack(const catalogue::PackDefinition& pack) {
  try {
    platform::SdlHost host;
    BrelmoWindow window(pack, &platform::BindSystemSoundService, host);
    host.Open(window.form());
    return host.Run();
  } catch (const platform::ProgramEnd&) {
    return 0;
  } catch (const std::exception& e) {
    platform::SdlHost::ReportFatalError(e.what());
    return 1;
  }
}

}  // namespace brelmo::pack
