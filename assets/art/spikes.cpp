#include <algorithm>
#include <functional>

#include "art/creatures.h"
#include "art/families.h"
#include "foundation/frames.h"

namespace talven::art {
namespace {

// Spikes are drawn at two to six times their size.
constexpr Finish finish{.rim = 0.8, .ground = spikeGround, .detail = 3};

// Appends one creature's animations to its sprites, in the order of their frames.
class Reel {
 public:
  Reel(Gallery& gallery, SpritePair sprites, Creature creature, Breed breed = Breed::story)
      : gallery_(gallery), sprites_(sprites), creature_(creature), breed_(breed) {}

  // Frames up to `last`, drawn from their count since the animation began and its length.
  void animate(int last, const std::function<Drawing(int, int)>& draw) {
    const int count = last + 1 - static_cast<int>(gallery_.frames(sprites_.body).size());
    for (int i = 0; i < count; ++i) addDrawing(gallery_, sprites_, draw(i, count), finish);
  }

  // A loop in which every frame is shown equally long.
  void idle(int last, Mood mood = Mood::watchful) {
    animate(last, [&](int i, int count) { return draw({1.0 * i / count, 0, mood}); });
  }

  // A loop that the game leaves a quarter of the way into its last frame.
  void cycle(int last, double pace, Mood mood = Mood::watchful) {
    animate(last, [&](int i, int count) { return draw({i / (count - 0.75), pace, mood}); });
  }

  // A run whose first frame, at the top of a leap, is also the start of surprise.
  void chase(int last) {
    animate(last, [&](int i, int count) {
      return draw({i / (count - 0.75), 1, i == 0 ? Mood::startled : Mood::watchful});
    });
  }

  void startle(int last) {
    animate(last, [&](int i, int) {
      return draw({0, 1, Mood::startled}).squashed(1.15 - 0.1 * i, {0, -15});
    });
  }

  // Wriggles into the ground, is gone at the switch frame, and wriggles out again.
  void flip(int switchFrame, int last) {
    animate(switchFrame, [&](int i, int count) { return burrowing(i / (count - 1.0), i); });
    animate(last, [&](int i, int count) { return burrowing(1 - (i + 1.0) / count, i); });
  }

  // Shrinks into a point.
  void hide(int last, Vec2 into = {0, spikeGround}) {
    animate(last, [&](int i, int count) {
      const double size = 1 - (i + 1.0) / count;
      if (size == 0) return Drawing{};
      return draw({.mood = Mood::dozing}).stretched({std::sqrt(size), size}, into);
    });
  }

 private:
  Drawing draw(const Motion& motion) const { return creature_(breed_, motion); }

  Drawing burrowing(double depth, int frame) const {
    if (depth >= 1) return {};
    const double effort = std::min(depth * 4, 1.0);
    return draw({.mood = effort > 0.5 ? Mood::dozing : Mood::watchful})
        .squashed(1 + 0.12 * effort)
        .turned((frame % 2 == 0 ? 7 : -7) * effort, {0, -8})
        .moved({0, 30 * depth * std::sqrt(depth)});
  }

  Gallery& gallery_;
  SpritePair sprites_;
  Creature creature_;
  Breed breed_;
};

void addPlain(Reel reel) {
  reel.idle(FRAMESPIKESTANDEND);
  reel.cycle(FRAMESPIKEWALKEND, 1);
  reel.hide(FRAMESPIKEHIDEEND);
}

void addDouble(Reel reel) {
  reel.idle(FRAMEDSPIKESTANDEND);
  reel.cycle(FRAMEDSPIKEWALKEND, 1);
  reel.flip(FRAMEDSPIKEFLIPSWITCH, FRAMEDSPIKEFLIPEND);
  reel.hide(FRAMEDSPIKEHIDEEND);
}

void addBat(Reel reel) {
  reel.cycle(FRAMEFSPIKEFLYEND, 1);
  reel.hide(FRAMEFSPIKEHIDEEND, {0, -15});
}

void addTall(Reel reel) {
  reel.idle(FRAMETSPIKEEND);
  reel.hide(FRAMETSPIKEHIDEEND);
}

void addChaser(Reel reel) {
  reel.cycle(FRAMECSPIKEEND, 0, Mood::dozing);
  reel.idle(FRAMECSPIKESURPRISE - 1);
  reel.chase(FRAMECSPIKERUNEND);
}

void addBatChaser(Reel reel) {
  reel.cycle(FRAMECFSPIKEEND, 0);
  reel.startle(FRAMECFSPIKECHASESTART - 1);
  reel.cycle(FRAMECFSPIKECHASEEND, 1);
}

void addDoubleChaser(Reel reel) {
  reel.idle(FRAMECDSPIKEEND);
  reel.idle(FRAMECDSPIKESURPRISE - 1);
  reel.chase(FRAMECDSPIKERUNEND);
  reel.flip(FRAMECDSPIKEFLIPSWITCH, FRAMECDSPIKEFLIPEND);
}

constexpr double restingSpring = 8.5;

// On the spot it bobs; under way it hops.
Drawing hoppingJumper(Breed, const Motion& motion) {
  const double bounce = wave(motion.phase * (1 + motion.pace));
  const double spring = restingSpring + mix(0.8, 2.2, motion.pace) * std::min(bounce, 0.6);
  return drawJumper(spring, motion.pace * (-5 - 4 * bounce), motion.mood)
      .moved({0, -2.2 * motion.pace * std::max(bounce, 0.0)});
}

void addJumper(Reel reel) {
  reel.idle(FRAMEJSPIKESTANDEND);
  reel.animate(FRAMEJSPIKEJUMPEND, [](int i, int) {
    return drawJumper(6.5 - 1.2 * i, 0, Mood::dozing).squashed(1 - 0.05 * i);
  });
  reel.animate(FRAMEJSPIKEJUMPINGEND, [](int i, int) {
    return drawJumper(11.5 + wave(i / 4.0), 0, Mood::startled).squashed(1.06);
  });
  reel.animate(FRAMEJSPIKELANDEND, [](int i, int) {
    return drawJumper(3.5 + 2.2 * i, 0, Mood::watchful).squashed(0.86 + 0.06 * i);
  });
  reel.cycle(FRAMEJSPIKEWALKEND, 1);
  reel.hide(FRAMEJSPIKEHIDEEND);
}

}  // namespace

void drawSpikes(Gallery& gallery) {
  addPlain({gallery, {sprSpikePlain, sprSpikePlainBg}, drawThorn});
  addDouble({gallery, {sprSpikeDouble, sprSpikeDoubleBg}, drawBurrower});
  addBat({gallery, {sprBat, sprBatBg}, drawBat});
  addTall({gallery, {sprSpikeTall, sprSpikeTallBg}, drawTotem});
  addJumper({gallery, {sprSpikeJumping, sprSpikeJumpingBg}, hoppingJumper});
  addChaser({gallery, {sprSpikeChaser, sprSpikeChaserBg}, drawHound});
  addBatChaser({gallery, {sprBatChaser, sprBatChaserBg}, drawSwift});
  addDoubleChaser({gallery, {sprSpikeDoubleChaser, sprSpikeDoubleChaserBg}, drawBull});

  constexpr Breed vorlane = Breed::vorlane;
  addPlain({gallery, {sprVorlSpikePlain, sprVorlSpikePlainBg}, drawThorn, vorlane});
  addDouble({gallery, {sprVorlSpikeDouble, sprVorlSpikeDoubleBg}, drawBurrower, vorlane});
  addBat({gallery, {sprVorlBat, sprVorlBatBg}, drawBat, vorlane});
  addChaser({gallery, {sprVorlSpikeChaser, sprVorlSpikeChaserBg}, drawHound, vorlane});
  addBatChaser({gallery, {sprVorlBatChaser, sprVorlBatChaserBg}, drawSwift, vorlane});
  addDoubleChaser(
      {gallery, {sprVorlSpikeDoubleChaser, sprVorlSpikeDoubleChaserBg}, drawBull, vorlane});
}

}  // namespace talven::art
