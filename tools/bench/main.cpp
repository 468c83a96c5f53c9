// How fast the game is. README.md in this folder tells how to run it and to read it.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/frame_times.h"
#include "bench/launch.h"
#include "platform/sdl/gl_window.h"
#include "session/session.h"

namespace talven {
namespace {

constexpr std::array<Vec2, 2> windowSizes{{{1280, 720}, {1920, 1080}}};

// The index is rounded down, with nothing interpolated: 50 percent of 200 times is the one at
// index 100. The list must be sorted from the shortest. An empty list or 100 percent makes at()
// throw.
double percentile(const std::vector<double>& sorted, std::size_t percent) {
  return sorted.at(sorted.size() * percent / 100);
}

void frames(benchmark::State& state, const Scene& scene, Vec2 pixels) {
  for ([[maybe_unused]] const auto run : state) {
    const FrameTimes times = timeFrames(scene, pixels);
    const double median = percentile(times.scene, 50);
    const double clear = percentile(times.clear, 50);
    // The time reported is that of the median frame, not of the whole scene. A median of 4 ms over
    // a clear of 0.5 ms gives 8 "clears".
    state.SetIterationTime(median);
    state.counters["clear_ms"] = clear * 1000;
    state.counters["clears"] = median / clear;
    state.counters["p95_ms"] = percentile(times.scene, 95) * 1000;
  }
}

void steps(benchmark::State& state, const Scene& scene) {
  Session session{scene.start, scene.seed};
  for ([[maybe_unused]] const auto run : state) {
    // Each iteration starts over from the same point, while the making of the session stays
    // outside the timed loop.
    session.restart(scene.start);
    follow(session, scene.route);
  }
  // These are the steps of a single run. The library multiplies them by the iterations and divides
  // by the time, so 3000 steps run 10 times in 2 seconds show as 15000 per second.
  state.counters["steps"] = {static_cast<double>(session.game().stage.steps),
                             benchmark::Counter::kIsIterationInvariantRate};
}

void launch(benchmark::State& state) {
  for ([[maybe_unused]] const auto run : state) {
    const std::optional<double> seconds = timeLaunch();
    if (!seconds) return state.SkipWithError("The game showed no frame");
    state.SetIterationTime(*seconds);
  }
}

void registerAll(const std::vector<Scene>& scenes) {
  for (const Vec2 size : windowSizes) {
    for (const Scene& scene : scenes) {
      const std::string name = std::to_string(static_cast<int>(size.y)) + "p/" + scene.name;
      // One iteration plays the whole route and already takes its median from many frames. Manual
      // time makes the library use what SetIterationTime was given.
      benchmark::RegisterBenchmark(name.c_str(), frames, scene, size)
          ->Iterations(1)
          ->UseManualTime();
    }
  }
  for (const Scene& scene : scenes) {
    if (!scene.isPlay) continue;
    benchmark::RegisterBenchmark(("headless/" + scene.name).c_str(), steps, scene)->UseRealTime();
  }
  benchmark::RegisterBenchmark("launch", launch)->Iterations(10)->UseManualTime();
}

void run() {
  // Nothing here reads events, so SDL must not turn Ctrl+C into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL looks at the hint when it starts, so this has to come after it. The windows of timeFrames
  // need video until the benchmarks are done.
  const Subsystem video{SDL_INIT_VIDEO};
  if (!video.isRunning()) throw std::runtime_error(SDL_GetError());
  benchmark::AddCustomContext("Video driver", SDL_GetCurrentVideoDriver());
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  // Finding the scenes plays and searches through whole games, which happens here, before anything
  // is timed.
  registerAll(findScenes());
  benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace talven

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    talven::run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
