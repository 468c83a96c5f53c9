/*
 * Lets the character change an option by touching or walking its planet. Volume dials are stood
 * on: meet() places the character at the current volume, and walking to another division sets a
 * new one through onDivChanged(). The other options change at the touch itself, and meet() throws
 * the character back, so choose() has only to lead back from a dial. Volumes are kept by the host
 * and read from it when needed.
 */
#include "screens/home/option_planet.h"

#include "foundation/audio.h"
#include "foundation/drawing.h"
#include "foundation/game.h"
#include "foundation/touch_controls.h"

namespace talven {
namespace {

// A dial has one division more than this, for silence; each step is 0.05 of the full volume.
constexpr int volumeSteps = 20;
constexpr double orbitSize = 53;
// The picture of a button, of which the planets show the control schemes and the overlay.
constexpr ButtonLook buttonIcon{.back = sprIconBtn, .cap = sprIconBtn, .backFrame = 1};
// The button picture is small. These let it fill the planet: in a row of three, and alone.
constexpr double schemeZoom = 1.75;
constexpr double overlayZoom = 3.5;

bool isDial(Option option) { return option == OPTIONSOUND || option == OPTIONMUSIC; }

// The division that a dial's volume stands at, which need not be a whole one.
double levelOf(const Game& game, Option option) {
  if (!isDial(option)) return 0;
  const Host& host = game.host();
  // A volume of 0.37 gives 7.4. The constructor rounds that to division 7, while meet() keeps the
  // fraction.
  return volumeSteps *
         (option == OPTIONSOUND ? host.pellix_get_fx_volume() : host.pellix_get_music_volume());
}

// The current scheme's buttons, side by side.
void drawSchemePicture(const Game& game, Canvas& canvas, Vec2 centre, double scale) {
  const ControlSchemeKind scheme = game.settings.controlScheme;
  const Vec2 left = centre - Vec2{8 * scale, isDiagonal(scheme) ? 4 * scale : 0};
  const Vec2 right = centre + Vec2{8 * scale, 0};
  ButtonLook look = buttonIcon;
  look.scale = scale;
  if (isDouble(scheme)) {
    drawButtons(game, canvas, {{left, actionSlot, 0}, {right, actionSlot, 1}}, look);
  } else {
    drawButtons(game, canvas, {{left, 0}, {centre, 1}, {right, actionSlot}}, look);
  }
}

}  // namespace

objOptionSelect::objOptionSelect(const Game& game, int index, double sectorTheta,
                                 const OptionStyle& style)
    : MenuPlanet(game,
                 {.numDivs = volumeSteps + 1,
                  .minSize = orbitSize,
                  .waitingSize = orbitSize,
                  .closesGaps = true},
                 index, sectorTheta + pi / 2 + index * pi / 3,
                 static_cast<int>(std::lround(levelOf(game, static_cast<Option>(index))))),
      style_(style) {}

bool objOptionSelect::hasRing() const { return style_.ringsShowChoice || isDial(option()); }

void objOptionSelect::meet(Game& game, HomeCharacter& player) {
  // At volume 0.5 the angle is 10 * 360 / 21, about 171 degrees, the middle of division 10.
  if (isDial(option())) return player.standOn(index(), r(), levelOf(game, option()) * divTheta(1));
  // Thrown back to just out of reach, so that one jump counts once.
  player.jumpSpeed = std::min(-player.jumpSpeed, 0.0);
  // isInReach() accepts up to r() + characterSize from the planet's centre, so one more is out of
  // reach at any angle.
  player.r = oR() + r() + characterSize + 1;
  setOption(game, option());
  if (option() == OPTIONCONTROLS) player.overlay = {};  // the new layout fades in
  style_.saveOnBounce(game);
}

Choice objOptionSelect::choose(Game& game) {
  if (style_.soundsReturn) playSound(game, sndLand);
  style_.saveOnReturn(game);
  return Choice::back;
}

void objOptionSelect::onDivChanged(Game& game) {
  const double volume = static_cast<double>(activeDiv()) / volumeSteps;
  if (option() == OPTIONSOUND) {
    game.host().pellix_set_fx_volume(volume);
  } else {
    // Only dials are stood on, so what is not the sound dial is the music dial.
    game.host().pellix_set_music_volume(volume);
    setMusicGain(game, 1);
  }
  followHostVolumes(game);
}

void objOptionSelect::draw(const Game& game, Canvas& canvas) const {
  const Palette& palette = game.palette;
  canvas.disc(pos(), r() + 20 * scale(), palette.*style_.border);
  if (hasRing()) {
    // With ringsShowChoice the ring follows the active division, otherwise the host's volume.
    const double level = style_.ringsShowChoice ? activeDiv() : levelOf(game, option());
    drawDial(game, canvas, level, palette.*style_.level);
  }
  canvas.disc(pos(), innerSize(), palette.color1);
  drawIcon(game, canvas);
}

void objOptionSelect::drawDial(const Game& game, Canvas& canvas, double level, Color filled) const {
  for (int div = 0; div <= volumeSteps; ++div) {
    drawDiv(canvas, div, outerR(), game.palette.color1);
    // At level 0 nothing is filled, though division 0 would pass div <= level. At 7.4 divisions 0
    // to 7 are filled.
    if (level > 0 && div <= level && r() > innerSize()) drawDiv(canvas, div, r(), filled);
  }
}

void objOptionSelect::drawIcon(const Game& game, Canvas& canvas) const {
  // Grows with the planet up to 2, reached at r() 32, so in orbit at 53 the icon already has its
  // full size.
  const double size = std::min(12 * scale(), 2.0);
  if (option() == OPTIONCONTROLS) return drawSchemePicture(game, canvas, pos(), schemeZoom * size);
  if (option() == OPTIONUI) {
    ButtonLook look = buttonIcon;
    look.scale = overlayZoom * size;
    look.alpha = game.settings.uiOn ? 1 : 0.2;
    return drawButtons(game, canvas, {{pos(), actionSlot}}, look);
  }
  const Palette& palette = game.palette;
  canvas.sprite(OPTIONSPRITES[index()], pos(),
                {.scale = {size, size}, .paint = palette.*style_.icon});
  // At index 0 the icon stands without the mark.
  if (getOptionSpriteIndex(game, option()) == 0) return;
  canvas.sprite(sprIconInactive, pos(), {.scale = {size, size}, .paint = palette.*style_.offMark});
}

}  // namespace talven
