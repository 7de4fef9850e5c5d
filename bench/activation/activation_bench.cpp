// From the click on ACTIVAR to the outcome painted on the window, on the
// sample-sized game and on one with a million crew records: the edit seeks on
// the index, so the two should take about the same time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/game_fixture.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using brelmo::testing::HeadlessPack;
namespace spots = brelmo::testing::spots;

const std::filesystem::path& GameWithCrew(int crew) {
  static brelmo::testing::TempFolder small, large;
  brelmo::testing::TempFolder& folder = crew > 100 ? large : small;
  if (!std::filesystem::exists(folder / "qelmar7.zdb")) {
    brelmo::testing::CreateGame(folder.path(), "DROP TRIGGER LogContratados");
    if (crew > 100)
      brelmo::testing::Execute(folder / "qelmar7.zdb",
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                   std::to_string(crew) +
                                   ") INSERT INTO Contratados (Nome, Profissao, Saude, Stress) "
                                   "SELECT 'Tripulante ' || i, 'Profissao ' || (i % 5000), 50, 50 FROM n");
  }
  return folder.path();
}

void BM_ActivarToOutcomeOnScreen(benchmark::State& state) {
  const auto& folder = GameWithCrew(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessPack pack(5, folder);
    pack.Drag(spots::kPackage, spots::kCircle);
    pack.window().form().TakeDirty();
    state.ResumeTiming();
    pack.Click(spots::kActivar);
    brelmo::platform::Picture screen = pack.Render();
    benchmark::DoNotOptimize(screen);
    if (pack.window().Label4.caption() != "Cientista Restabelecido.") state.SkipWithError("the heal failed");
  }
}
BENCHMARK(BM_ActivarToOutcomeOnScreen)->Arg(6)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
