#pragma once

// The vorlane mode's music.

namespace talven {

struct Game;

// On the home screen its own track; in a run one of the five run tracks, chosen afresh, and on a
// plus core in its faster version.
void vorlPlayMusic(Game& game);

// Goes over to the faster version of the run's track. If that is playing already, it only takes up
// the host's music volume.
void vorlPlayUltraMusic(Game& game);

}  // namespace talven
