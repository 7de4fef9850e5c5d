#include "pack/run_pack.hpp"

#include <exception>
#include <future>
#include <memory>

#include "pack/brelmo_window.hpp"
#include "platform/host/sdl_host.hpp"

namespace brelmo::pack {

int RunPack(const catalogue::PackDefinition& pack) {
  try {
    platform::SdlHost host;
    // The window's fonts, pictures and database connections are made while
    // SDL connects to the display: together they are most of the start-up.
    auto building = std::async(std::launch::async, [&] {
      return std::make_unique<BrelmoWindow>(pack, &platform::BindSystemSoundService, host);
    });
    host.ConnectDisplay();
    std::unique_ptr<BrelmoWindow> window = building.get();
    host.Open(window->form());
    return host.Run();
  } catch (const platform::ProgramEnd&) {
    return 0;
  } catch (const std::exception& e) {
    platform::SdlHost::ReportFatalError(e.what());
    return 1;
  }
}

}  // namespace brelmo::pack
