#pragma once

#include <optional>

#include "play/level.h"
#include "play/pause.h"
#include "play/title_sequence.h"

namespace talven {

// The controller of rmGame: one level of the story, from its first planet to its result.
class objGame final : public Room {
 public:
  // `fight` is empty unless this is a boss level.
  objGame(Game& game, RowTable table, Cloned<Fight> fight = {});

  void step(Game& game) override;
  void draw(const Game& game, Canvas& canvas) const override;

  std::optional<CharacterState> character() const override;

  // For the tools and tests that watch a level or set a scene in it.
  const Level& level() const { return level_; }
  Level& level() { return level_; }

 private:
  void stepController(Game& game);
  void stepView(Game& game);
  void stepPauseButton(Game& game);
  void stepPlayField(Game& game);
  bool canPause(const Game& game) const;
  void drawOverlays(const Game& game, Canvas& canvas) const;

  Level level_;
  Pause pause_;
  std::optional<TitleSequence> titles_;  // once it runs, the level is gone
};

}  // namespace talven
