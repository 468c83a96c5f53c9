#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "foundation/cores.h"
#include "foundation/maths.h"
#include "foundation/palette.h"
#include "foundation/particle_kit.h"
#include "foundation/records.h"
#include "foundation/room.h"
#include "foundation/screen_model.h"
#include "foundation/stage.h"
#include "platform/cloned.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace talven {

struct StoryTables;

// The length of a step in ticks of 1/30 s.
constexpr double getDefaultGameSpeed() { return 30.0 / stepsPerSecond; }

using ThanksList = std::array<std::string_view, 28>;

// Everything that changes. A copy is a game of its own, on the same platform until given another.
struct Game {
  Game(Platform& platform, std::uint64_t seed)
      : platform(&platform), random(seed), effects(~seed) {}

  Platform* platform;
  Input input;
  Random random;   // for what affects play
  Random effects;  // for shakes, particles and the choice of sounds
  Stage stage;
  Cloned<Room> room;

  ScreenModel screen;
  Palette palette;
  ParticleKit particles;
  Settings settings;
  AudioState audio;
  Cast cast;
  Progress progress;
  VorlProgress vorlProgress;
  ThanksList thanks;
  std::shared_ptr<const StoryTables> story;

  CoreKind core = LVLCLASSIC;
  int level = 0;
  LevelRun run;
  SpeedRunState speedRun;
  double gameSpeed = getDefaultGameSpeed();  // the intros slow it down
  bool gamePaused = false;
  bool DEBUG = false;  // invincibility

  Host& host() const { return platform->host; }
  bool leavingRoom() const { return stage.nextRoom.has_value(); }

  // The number of `core` in the mode that is running.
  int coreNumber() const;
  void selectCore(int number);

  // The unscaled size of a text.
  Vec2 measure(Font font, std::string_view text) const;

  // The easing laws of maths.h at the current speed.
  double animateTo(double value, double target, double div = 6, double snap = 3) const {
    return talven::animateTo(gameSpeed, value, target, div, snap);
  }
  // Each axis by itself.
  Vec2 animateTo(Vec2 value, Vec2 target, double div, double snap) const {
    return {animateTo(value.x, target.x, div, snap), animateTo(value.y, target.y, div, snap)};
  }
  double linLerp(double value, double target, double speed) const {
    return talven::linLerp(gameSpeed, value, target, speed);
  }
  double approach(double value, double target, Approach how) const {
    return linLerp(animateTo(value, target, how.div, how.snap), target, how.speed);
  }
  double root(double k) const { return talven::root(gameSpeed, k); }
};

}  // namespace talven
