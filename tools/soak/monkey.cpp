/*
 * Plays the game with random input, one call of play() before each step. A mood lasts for a random
 * number of steps and decides the style, from steering to the next gap to mashing keys, while
 * meddle() now and then pauses, leaves, skips or changes the volume in any mood. The steering
 * moods go through actAt(), which turns towards an angle and acts on arrival, and walk() and act()
 * put that into the keys, stick or fingers of the current device. Chance comes from random_, so
 * the order of the draws shapes the whole round.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <array>

#include "foundation/touch_controls.h"
#include "play/level_controller.h"
#include "vorlane/vorl_game.h"

namespace talven {
namespace {

// Key::p stands here twice, so it fills 2 of the 8 places and is drawn more often than the others.
constexpr std::array leavingKeys{Key::p,         Key::p,         Key::padStart, Key::escape,
                                 Key::backspace, Key::padSelect, Key::r,        Key::padFace4};

// The keys whose use the temperament decides.
bool isRationed(Key key) {
  // mash() passes over these keys, as free mashing would leave or skip far more often than the
  // temperament asks for.
  return key == Key::o || key == Key::i || std::ranges::count(leavingKeys, key) > 0;
}

Vec2 displayOf(const Session& session) { return session.game().platform->window.displaySize(); }

Vec2 toPixel(const Session& session, Vec2 place) {
  // Scales by width alone, the same for both axes: on a display 1280 wide with an rw of 640, the
  // place (100, 50) becomes the pixel (200, 100).
  return place * (displayOf(session).x / session.game().screen.rw);
}

// Where the first character has to stand for the next dig or jump.
double nextStand(const Walker& walker, const DigGaps& gaps, int gap, double childTheta) {
  if (walker.playerAllFlipped()) return childTheta;
  // The wanted gap is dropped when its invertTarget is 0 or numDuet is 1. Then gap 0 is taken,
  // unless its own invertTarget is 0, which leaves gap 1.
  if (gaps[gap].invertTarget == 0 || walker.numDuet == 1) gap = gaps[0].invertTarget == 0 ? 1 : 0;
  // A flipped first character stands half a turn from the gap's centre, hence the pi.
  return gaps.centreOf(gap) - (walker.chars[0].charFlipped ? pi : 0);
}

// Nothing where the way on is not a gap or a planet.
std::optional<double> nextStand(const Game& game, int gap) {
  // A run that has reached its death screen is passed over here, so that no gap is sought there.
  if (const auto* run = game.room.as<objVorlGame>(); run && !run->death()) {
    return nextStand(run->player(), run->planet().gaps, gap, run->chain().children()[0].t);
  }
  const auto* controller = game.room.as<objGame>();
  if (!controller) return std::nullopt;
  const Level& level = controller->level();
  const objPlanet* child = level.planets.find(level.current().child);
  if (!child) return std::nullopt;
  return nextStand(level.player, level.current().gaps, gap, child->t);
}

}  // namespace

void Monkey::play(Session& session) {
  if (--moodSteps_ <= 0) changeMood(session);
  meddle(session);
  switch (mood_) {
    case Mood::seeking: return seek(session);
    case Mood::roaming: return roam(session);
    case Mood::mashing: return mash(session);
    case Mood::tapping: return tap(session);
    case Mood::resting: return;
  }
}

void Monkey::changeMood(Session& session) {
  // Lets go of everything first. The next mood may use another device and would never release what
  // this one still holds.
  for (std::size_t key = 0; key < keyCount; ++key) session.release(static_cast<Key>(key));
  for (std::size_t pointer = 0; pointer < pointerCount; ++pointer) session.lift(pointer);
  session.stick({});

  using enum Mood;
  // Entries that are repeated weigh more: seeking fills 4 of the 9 places and mashing 2.
  mood_ = random_.pick(
      std::array{seeking, seeking, seeking, seeking, roaming, mashing, mashing, tapping, resting});
  // Seeking may last up to 400 steps, the others 150, as getting down several rows takes time.
  moodSteps_ = random_.whole(10, mood_ == seeking ? 400 : 150);
  device_ = static_cast<Device>(random_.whole(static_cast<int>(Device::fingers)));
  gap_ = random_.whole(1);
}

void Monkey::meddle(Session& session) {
  const bool paused = session.game().gamePaused;
  // In a paused game the chance is a fixed 0.02 per step, about once in 50 steps, and 9 times in
  // 10 the key is p. So a round does not spend most of its steps paused.
  if (chance(paused ? 0.02 : temperament_.leaves)) {
    session.press(paused && chance(0.9) ? Key::p : random_.pick(leavingKeys));
  }
  if (chance(temperament_.skips)) session.press(Key::o);
  if (chance(temperament_.toggles)) session.press(Key::i);
  if (chance(0.002)) {
    constexpr std::array volumes{0.0, 0.01, 0.5, 1.0, 1.0};
    // Drawn in a statement of its own: as two arguments of one call, the draws could happen in
    // either order, and the same seed could give other volumes.
    const double music = random_.pick(volumes);
    session.volume(music, random_.pick(volumes));
  }
}

void Monkey::seek(Session& session) {
  if (const auto theta = nextStand(session.game(), gap_)) {
    actAt(session, *theta);
  } else {
    roam(session);
  }
}

void Monkey::roam(Session& session) {
  if (!session.character()) {
    // Of the screens without a walker, only the cutscenes ask for more than the action.
    walk(session, -1);
    if (chance(0.02)) act(session);
  } else if (actAt(session, roamTheta_) && chance(0.3)) {
    // A new goal is drawn only after an act at the old one, and then in 3 cases of 10, so it often
    // acts several times at one place.
    roamTheta_ = random_.real(twoPi);
  }
}

void Monkey::mash(Session& session) {
  const auto key = static_cast<Key>(random_.whole(keyCount - 1));
  // Releases more often than it holds, so that only some of the keys are down at a time.
  if (!isRationed(key)) chance(0.3) ? session.hold(key) : session.release(key);
  if (chance(0.05)) act(session);
  if (chance(0.05)) session.stick({random_.real(-1, 1), random_.real(-1, 1)});
  if (chance(0.2)) {
    const int pointer = random_.whole(pointerCount - 1);
    chance(0.4) ? session.touch(pointer, anyPixel(session)) : session.lift(pointer);
  }
}

void Monkey::tap(Session& session) {
  if (!chance(0.2)) return;
  const int pointer = random_.whole(pointerCount - 1);
  // Touch and lift are drawn separately, so a finger may tap, stay down, or lift from an earlier
  // touch.
  if (random_.coin()) session.touch(pointer, anyButton(session));
  if (random_.coin()) session.lift(pointer);
}

bool Monkey::actAt(Session& session, double theta) {
  constexpr double nearEnough = 0.15;
  const std::optional<CharacterState> character = session.character();
  // Without a character the turn is 0, which counts as being there, so a seeker still acts.
  const double turn = character ? shorterTurn(character->theta, theta) : 0;
  const bool there = std::abs(turn) < nearEnough;
  // A positive turn gives way 1, which walk() takes as left; 0 stands still.
  walk(session, there ? 0 : turn > 0 ? 1 : -1);
  const bool acts = there && chance(0.3);
  if (acts) act(session);
  return acts;
}

void Monkey::walk(Session& session, int way) {
  const Game& game = session.game();
  // Reversed schemes swap the sides, so the way is swapped back to keep the character heading for
  // its goal. Screens without a character are left as they are.
  if (isReversed(game.settings.controlScheme) && session.character()) way = -way;
  const auto holdOne = [&](Key left, Key right) {
    // Both keys are set each time, so at most one of the pair is held, and a way of 0 releases
    // both.
    way > 0 ? session.hold(left) : session.release(left);
    way < 0 ? session.hold(right) : session.release(right);
  };
  switch (device_) {
    case Device::arrows: return holdOne(Key::left, Key::right);
    case Device::letters: return holdOne(Key::a, Key::d);
    case Device::pad: return holdOne(Key::padLeft, Key::padRight);
    // Left is negative on the stick, so way 1 gives an X between -1 and -0.5.
    case Device::stick: return session.stick({-way * random_.real(0.5, 1), 0});
    case Device::fingers: break;
  }
  if (way == 0) return session.lift(0);
  // In a double scheme the action's spot also serves for walking right, opposite spot 0 on the
  // left.
  const int rightSpot = isDouble(game.settings.controlScheme) ? actionSlot : 1;
  session.touch(0, toPixel(session, touchSpots(game)[way > 0 ? 0 : rightSpot]));
}

void Monkey::act(Session& session) {
  if (device_ != Device::fingers) {
    return session.press(random_.pick(std::array{Key::space, Key::enter, Key::padFace1, Key::up}));
  }
  const Game& game = session.game();
  const auto tapOn = [&](int pointer, int spot) {
    session.touch(pointer, toPixel(session, touchSpots(game)[spot]));
    session.lift(pointer);
  };
  tapOn(1, actionSlot);
  // In a double scheme either spot alone means walking, so the action takes both at once, with a
  // second finger on spot 0. Pointers 1 and 2 keep clear of pointer 0, which walk() uses.
  if (isDouble(game.settings.controlScheme)) tapOn(2, 0);
}

// A mouse that is dragged can leave the display.
Vec2 Monkey::anyPixel(const Session& session) {
  const Vec2 display = displayOf(session);
  // Reaches a tenth past each edge: on a display 1000 wide, X runs from -100 to 1100.
  return {display.x * random_.real(-0.1, 1.1), display.y * random_.real(-0.1, 1.1)};
}

Vec2 Monkey::anyButton(const Session& session) {
  const Game& game = session.game();
  // The death screen has buttons of its own, so the touch spots of play are not used there.
  if (const auto* run = game.room.as<objVorlGame>(); run && run->death()) {
    return toPixel(session, random_.pick(run->death()->screen().buttons().all()).button.pos);
  }
  const ScreenModel& screen = game.screen;
  const Vec2 pauseCorner{screen.rw - screen.vx - 50, screen.vy + 50};
  // The corner comes up in only 2 of 100 draws, to keep pauses rare.
  return toPixel(session, chance(0.02) ? pauseCorner : random_.pick(touchSpots(game)));
}

}  // namespace talven
