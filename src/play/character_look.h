#pragma once

#include "foundation/drawing.h"
#include "foundation/frames.h"
#include "play/walker.h"

// Which sprites stand for the characters, and how they are put on a rim.

namespace talven {

// Whether character `c` runs with its arms out, after the other.
bool willPlayerChase(const Game& game, int c);

// Character 0 is the protagonist and 1 the partner; on the partner core the player is the partner.
SpritePair getPlayerSprite(const Game& game, int c);
SpritePair getPlayerCutsceneSprite(const Game& game, int c);
SpritePair vorlGetPlayerSprite(const Game& game, int c);

inline constexpr FrameRange soloWinPose{FRAMEWINSTARTSOLO, FRAMEWINENDSOLO};
FrameRange winPose(const Game& game, int c);

// Character `c` on its side of the rim, facing its way; `half` 1 is its mirror image across the
// planet.
void drawOnRim(Canvas& canvas, const Walker& walker, int c, Vec2 planetCentre, SpritePair sprites,
               PairColors colors, int half = 0);

}  // namespace talven
