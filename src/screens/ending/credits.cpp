/*
 * Shows the closing roll and returns to the intro. The constructor records the win, lays out every
 * line once and saves; after that, `step` counts through the dark wait and the pause before it
 * scrolls. The lines keep their places, and `draw` adds the shared `scrollY_` to them.
 * `creditHeight_`, set by whichever layout ran, decides when the roll is over.
 */
#include "screens/ending/credits.h"

#include "foundation/audio.h"
#include "foundation/controls.h"
#include "foundation/game.h"
#include "foundation/labels.h"
#include "foundation/saves.h"

namespace talven {
namespace {

constexpr double scrollSpeed = 2;  // pixels per step
constexpr int musicLead = 6;       // steps before the screen lights up

double listTop(const Game& game) { return game.screen.rh + 10; }

// True when the run is the best so far.
bool recordSpeedRun(Game& game) {
  // With no stored time any run is a record, while one that only equals the best is not.
  std::optional<double>& best = game.progress.bestTime;
  if (best && *best <= game.speedRun.time) return false;
  best = game.speedRun.time;
  return true;
}

std::string levelTimes(const SpeedRunState& run) {
  std::string list;
  for (int core = 0; core < NUMCORES; ++core) {
    // The bound is inclusive, so each core has `NUMLEVELS` + 1 slots. Slots without a time are
    // left out of the list.
    for (int level = 0; level <= NUMLEVELS; ++level) {
      const std::optional<double>& time = run.speedTime[core][level];
      if (time) list += getLevelShort(core, level) + ": " + formatTime(*time) + "#";
    }
  }
  return list;
}

// Starts the story over for a new player. The progress stays.
void startExpoDemo(Game& game) {
  // Only the two genders are taken from the new draw; the rest of the cast stays as it was.
  const Cast drawn = drawCast(game.random);
  game.cast.GENDER = drawn.GENDER;
  game.cast.GENDER2 = drawn.GENDER2;
  game.core = LVLCLASSIC;
  game.level = 0;
  game.speedRun.time = 0;
  game.progress.begun = false;
  stopMusic(game);
}

}  // namespace

objEnd::objEnd(Game& game) {
  game.stage.background = game.palette.color1;
  game.progress.won = true;
  if (game.speedRun.speedRun) {
    layOutSpeedRun(game, recordSpeedRun(game));
  } else {
    layOutCredits(game);
  }
  // Saving comes last, so that the win and a new best time are both in the data.
  saveData(game);
}

void objEnd::layOutSpeedRun(const Game& game, bool newBest) {
  const double middle = game.screen.rh / 2;
  const std::string credits = levelTimes(game.speedRun);
  lines_ = {{"speedrun complete", middle - 150, fntIntroTitle, VAlign::middle},
            {"your time", middle, fntCredits, VAlign::middle},
            {formatTime(game.speedRun.time), middle + 50, fntCredits, VAlign::middle},
            {credits, listTop(game), fntCredits}};
  if (newBest) lines_.push_back({"(new best)", middle + 125, fntCredits, VAlign::middle});
  // The times form a single text, so its measured height is the height of the whole list.
  creditHeight_ = game.measure(fntCredits, credits).y;
}

void objEnd::layOutCredits(const Game& game) {
  constexpr double creditSectionMargin = 100;
  constexpr double creditTitleMargin = -10;
  constexpr double byLineRoom = 30;  // for its larger letters
  const double creditTitleHeight = 0.9 * game.measure(fntCreditsTitle, "special thanks").y;
  // Reads the first name for its height, so `thanks` must not be empty.
  const double creditNameHeight = 0.75 * game.measure(fntCredits, game.thanks.front()).y;

  double y = listTop(game);
  // Each call moves the shared `y` past what it has added, so the order of the calls is the order
  // on the roll.
  const auto addSection = [&](std::string_view title, Font font, const auto& names) {
    y += creditSectionMargin;
    lines_.push_back({std::string(title), y, font});
    y += creditTitleHeight + creditTitleMargin;
    for (const std::string_view name : names) {
      lines_.push_back({std::string(name), y, fntCredits});
      y += creditNameHeight;
    }
  };

  lines_.push_back({"talven reravere", game.screen.rh / 2, fntIntroTitle, VAlign::middle});
  addSection("by odrimel", fntIntroTitle, std::array{""});
  y += byLineRoom;
  addSection("music and sound design", fntCreditsTitle, std::array{"tamsel dorne", "ruvik dorne"});
  addSection("special thanks", fntCreditsTitle, game.thanks);
  // The extra room after the by-line is taken out again and a margin of 120 added: a `y` that has
  // moved 1000 gives a height of 1090.
  creditHeight_ = y - listTop(game) - byLineRoom + 120;
}

void objEnd::step(Game& game) {
  // Escape is tested before the delays, so it works during the dark wait and the pause too.
  if (checkEscPressed(game.input)) {
    startExpoDemo(game);
    gotoRoom(game, rmIntro);
  } else if (startDelay_ > 0) {
    waitInTheDark(game);
  } else if (scrollDelay_ > 0) {
    --scrollDelay_;
  } else {
    roll(game);
  }
}

// The texts are there all along, dark on dark.
void objEnd::waitInTheDark(Game& game) {
  --startDelay_;
  // The count drops before it is compared, so from 190 the music starts on the 184th step and the
  // screen lights up on the 190th.
  if (startDelay_ == musicLead) playMusic(game);
  if (startDelay_ == 0) game.stage.background = game.palette.color2;
}

void objEnd::roll(Game& game) {
  if (checkUp(game.input)) {
    // Going back runs at twice the normal speed and stops at 0, where the first screenful is in
    // place again.
    scrollY_ = std::min(scrollY_ + 2 * scrollSpeed, 0.0);
  } else {
    const bool hurry = checkActionDown(game) || checkMouseDown(game.input) || checkDown(game.input);
    scrollY_ -= hurry ? 5 * scrollSpeed : scrollSpeed;
  }
  // The room ends when the list has left the top by more than 50 pixels. For a height of 600 and a
  // list of 1000, the list's end starts at 1610 and the limit is -1660, which an undisturbed roll
  // of 2 pixels passes on its 831st step.
  if (scrollY_ >= -game.screen.rh - creditHeight_ - 60) return;
  stopMusic(game);
  saveData(game);
  gotoRoom(game, rmIntro);
}

void objEnd::draw(const Game& game, Canvas& canvas) const {
  for (const Line& line : lines_) {
    canvas.text(line.text, {game.screen.rw / 2, line.y + scrollY_},
                {.font = line.font,
                 .paint = game.palette.color1,
                 .halign = HAlign::centre,
                 .valign = line.valign});
  }
}

}  // namespace talven
