/*
 * Picks a character's sprites and win frames from the cast's genders, the core and the room, and
 * draws a walker's character on a planet's rim. The plain, chase and cutscene choices all go
 * through personOf, while vorlGetPlayerSprite picks from two pairs of its own. Drawing is separate
 * from choosing: drawOnRim uses whatever sprites and colours its caller hands it.
 */
#include "play/character_look.h"

#include "foundation/frames.h"
#include "foundation/game.h"

namespace talven {
namespace {

struct Person {
  SpritePair plain;
  SpritePair chase;
  SpritePair cutscene;
};

// By gender.
constexpr std::array<Person, 2> firstPeople{{
    {{sprPlayerM, sprPlayerMBg},
     {sprPlayerMChase, sprPlayerMChaseBg},
     {sprPlayerMCutscene, sprPlayerMCutsceneBg}},
    {{sprPlayerF, sprPlayerFBg},
     {sprPlayerFChase, sprPlayerFChaseBg},
     {sprPlayerFCutscene, sprPlayerFCutsceneBg}},
}};

// The partner, when both are of one gender.
constexpr std::array<Person, 2> secondPeople{{
    {{sprPlayerM2, sprPlayerM2Bg},
     {sprPlayerM2Chase, sprPlayerM2ChaseBg},
     {sprPlayerM2Cutscene, sprPlayerM2CutsceneBg}},
    {{sprPlayerF2, sprPlayerF2Bg},
     {sprPlayerF2Chase, sprPlayerF2ChaseBg},
     {sprPlayerF2Cutscene, sprPlayerF2CutsceneBg}},
}};

const Person& personOf(const Cast& cast, bool partner) {
  if (!partner) return firstPeople[cast.GENDER];
  // With both genders 0 the partner comes from secondPeople[0], so the two can be told apart; with
  // 0 and 1 it is firstPeople[1].
  return (cast.GENDER == cast.GENDER2 ? secondPeople : firstPeople)[cast.GENDER2];
}

}  // namespace

bool willPlayerChase(const Game& game, int c) {
  return game.stage.room == rmGame && (game.core == LVLDUETS || (game.core == LVLINVERT && c == 0));
}

SpritePair getPlayerSprite(const Game& game, int c) {
  const Person& person = personOf(game.cast, c == 1 || checkLvlPartner(game.core));
  return willPlayerChase(game, c) ? person.chase : person.plain;
}

SpritePair getPlayerCutsceneSprite(const Game& game, int c) {
  // In the cutscene room `c` alone decides who is shown, even on the partner core.
  const bool swapped = checkLvlPartner(game.core) && game.stage.room != rmCutscene;
  return personOf(game.cast, c == 1 || swapped).cutscene;
}

SpritePair vorlGetPlayerSprite(const Game& game, int c) {
  // The core plays no part here, and two characters of one gender share a sprite.
  const int gender = c == 0 ? game.cast.GENDER : game.cast.GENDER2;
  return gender == 0 ? SpritePair{sprVorlPlayerM, sprVorlPlayerMBg}
                     : SpritePair{sprVorlPlayerF, sprVorlPlayerFBg};
}

FrameRange winPose(const Game& game, int c) {
  if (game.core == LVLINVERT && c == 1) return {FRAMEWINSTARTINVERT, FRAMEWINENDINVERT};
  if (game.core == LVLINVERT || game.core == LVLDUETS) return {FRAMEWINSTARTDUET, FRAMEWINENDDUET};
  return soloWinPose;
}

void drawOnRim(Canvas& canvas, const Walker& walker, int c, Vec2 planetCentre, SpritePair sprites,
               PairColors colors, int half) {
  const Character& character = walker.chars[c];
  const double theta = walker.thetaOf(c + half);
  // The half turn given to a flipped character also mirrors it left to right, so the sign is
  // swapped beforehand to keep it facing the same way round the planet.
  const double facing = character.charFlipped ? walker.moveDir : -walker.moveDir;
  drawPair(canvas, sprites, colors, polar(planetCentre, walker.r, theta),
           {.frame = character.imageIndex,
            .scale = {facing, 1},
            .degrees = uprightAt(theta) + (character.charFlipped ? 180 : 0)});
}

}  // namespace talven
