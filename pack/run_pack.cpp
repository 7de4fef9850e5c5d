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
    // The window's fonts, pictures, database connections and first frame are
    // made while SDL connects to the display: together they are most of the
    // start-up.
    struct Built {
      std::unique_ptr<BrelmoWindow> window;
      platform::Picture first_frame;
    };
    auto building = std::async(std::launch::async, [&] {
      Built built{std::make_unique<BrelmoWindow>(pack, &platform::BindSystemSoundService, host), {}};
      built.first_frame = platform::SdlHost::PaintFirstFrame(built.window->form());
      return built;
    });
    host.ConnectDisplay();
    Built built = building.get();
    host.Open(built.window->form(), std::move(built.first_frame));
    return host.Run();
  } catch (const platform::ProgramEnd&) {
    return 0;
  } catch (const std::exception& e) {
    platform::SdlHost::ReportFatalError(e.what());
    return 1;
  }
}

}  // namespace brelmo::pack
