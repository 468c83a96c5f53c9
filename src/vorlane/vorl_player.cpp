/*
 * Moves the characters through the chain tick by tick and reports what strikes them. A step runs
 * from input through walking and flight to spike contact, placing and animation, and each stage
 * uses what the one before has left. A landing makes a child the chain's current planet in the
 * middle of a step, so the planet has to be fetched again after it. Drawing only reads this state.
 */
#include "vorlane/vorl_player.h"

#include "foundation/audio.h"
#include "foundation/game.h"
#include "play/character_look.h"
#include "play/control_arrows.h"

namespace talven {
namespace {

// Which of the two tones a character takes: the one that its ground does not have.
bool toneOf(const Character& character, const objVorlPlanet& planet) {
  return character.charFlipped == planet.isFlipped();
}

}  // namespace

objVorlPlayer::objVorlPlayer(const PlanetChain& chain) {
  gait = vorlGait;
  numDuet = chain.numDuet();
  theta = chain.planet().gaps.invertStart;
  pos = chain.planet().pos;
}

std::optional<RunHit> objVorlPlayer::step(Game& game, PlanetChain& chain, bool dying) {
  readInput(game);
  if (!dying) {
    // A developer key.
    if (game.input.pressed(Key::o)) {
      // Done before the landing, after which chain.planet() is another planet.
      for (DigGap& gap : chain.planet().gaps.gap) gap.invertTarget = 0;
      vorlHitPlanet(game, chain, chain.children().size() - 1);
    }
    overlay.touchControls(game, counters);
  }
  walk(game, chain.planet().r, vorlInvertMin);
  if (isAirborne(chain.planet().r)) stepFlight(game, chain, dying);

  // Bound only after the flight, since a landing there changes which planet is current.
  const objVorlPlanet& planet = chain.planet();
  if (act(game, planet.r, playerAllFlipped())) vorlEmitPlayerParticles(game, chain, jumpDust);
  // A hit leaves at once, so this tick has no footfall, placing or animation.
  if (const auto hit = spikeContact(planet)) return hit;
  if (playerIsStepping(planet.r)) {
    playStepSound(game);
    vorlEmitPlayerParticles(game, chain, footfallDust());
  }
  placeAround(planet.pos);
  vorlAnimatePlayer(game, chain);
  // Past half the screen's height the run ends with a hit that names no spike.
  return r > game.screen.rh / 2 ? std::optional(RunHit{}) : std::nullopt;
}

// A child can be landed on only while playerAllFlipped() holds and the characters are not dying.
// The first child within reach wins. The call to fly() asks for the planet again, so after a
// landing it works with the new radius.
void objVorlPlayer::stepFlight(Game& game, PlanetChain& chain, bool dying) {
  slowJump(game);
  if (playerAllFlipped() && !dying) {
    const auto children = chain.children();
    const auto reached = std::ranges::find_if(
        children, [&](const objVorlPlanet& child) { return reaches(child.pos, child.r); });
    if (reached != children.end()) vorlHitPlanet(game, chain, reached - children.begin());
  }
  if (fly(game, chain.planet().r, vorlInvertMin)) vorlEmitPlayerParticles(game, chain, jumpDust);
}

// The landing dust comes before the descent and so uses the old planet's centre and tone. The flip
// is undone last because toneOf() reads charFlipped for the particles above it.
void objVorlPlayer::vorlHitPlanet(Game& game, PlanetChain& chain, std::size_t child) {
  vorlEmitPlayerParticles(game, chain, landingDust);
  chain.descend(child);
  const objVorlPlanet& planet = chain.planet();
  touchDown(game, planet.r);
  for (int c = 0; c < numDuet; ++c) {
    emitRedParticles(game, middleOf(c, chain.centreFor(c)),
                     game.palette.getColor(toneOf(chars[c], planet)));
  }
  // The old angle was measured around the planet just left, so it is worked out again from the
  // position.
  theta = getAngle(planet.pos, pos);
  setFlipped(false);
}

std::optional<RunHit> objVorlPlayer::spikeContact(const objVorlPlanet& planet) const {
  for (std::size_t i = 0; i < planet.spikes.size(); ++i) {
    const VorlSpike& spike = planet.spikes[i];
    if (!spike.spikeActive) continue;
    // The radial reach differs by side: below spikeR it scales with the planet, at or above it it
    // is a fixed third of characterSize. This cheap test spares the angular one for distant
    // spikes. If several strike, the lowest spike index is reported, then the lowest character.
    const double reach = r < spike.spikeR ? planet.scale * spikeHeight * 2 / 3 : characterSize / 3;
    if (std::abs(spike.spikeR - r) >= reach) continue;
    for (int c = 0; c < numDuet; ++c) {
      if (spike.meets(*this, c, spikeSize * (spike.kind.spikeFlying ? 2 : 1))) return RunHit{c, i};
    }
  }
  return std::nullopt;
}

// The gaps are checked twice: at preCheck for charWillDig, and again at the flip, which alone
// decides. The dig counts as blocked only if all characters fail in the same tick; in a duet with
// one through and one stopped, blocked is 1 and not 2, so nothing is blocked.
void objVorlPlayer::vorlAnimatePlayer(Game& game, PlanetChain& chain) {
  objVorlPlanet& planet = chain.planet();
  int blocked = 0;
  for (int c = 0; c < numDuet; ++c) {
    const DigMoment moment = animate(c, game.gameSpeed, planet.r);
    if (moment == DigMoment::preCheck) chars[c].charWillDig = planet.vorlCheckCanDig(*this, c);
    if (moment != DigMoment::flip) continue;
    const GapSet passed = gapsToPass(chars[c], planet.vorlCheckCanDig(*this, c));
    if (passed == GapSet{}) {
      ++blocked;
    } else {
      digThrough(game, chars[c], planet.gaps, passed);
    }
  }
  if (blocked == numDuet) {
    blockDig(game);
    vorlEmitPlayerParticles(game, chain, blockedDust);
  }
}

void objVorlPlayer::vorlEmitPlayerParticles(Game& game, const PlanetChain& chain, int count) const {
  for (int c = 0; c < numDuet; ++c) {
    // The dust has the tone opposite to the character's: unflipped on an even row, toneOf() is
    // true and the dust uses getShade(false).
    const Color color = game.palette.getShade(!toneOf(chars[c], chain.planet()));
    emitDust(game, c, chain.centreFor(c), color, count);
  }
}

void objVorlPlayer::draw(const Game& game, Canvas& canvas, const PlanetChain& chain,
                         bool playerRed) const {
  const Palette& palette = game.palette;
  drawControlArrows(game, canvas, *this, chain.planet().pos);
  for (int c = 0; c < numDuet; ++c) {
    const bool tone = toneOf(chars[c], chain.planet());
    drawOnRim(canvas, *this, c, chain.centreFor(c), vorlGetPlayerSprite(game, c),
              {playerRed ? palette.colorRed : palette.getColor(tone), palette.getShade(tone)});
  }
}

}  // namespace talven
