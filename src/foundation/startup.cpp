/*
 * Takes the game from launch to the intro of a mode. objEnter reads the screen and the preferences
 * and picks a start room; objStart then clears the state, loads the progress and enters the intro.
 * The order matters: startMode wipes what an earlier mode left, loading fills in the cast, and
 * enterIntro builds the story texts from that cast.
 */
#include "foundation/startup.h"

#include <span>

#include "foundation/game.h"
#include "foundation/saves.h"
#include "foundation/story_tables.h"

namespace talven {
namespace {

constexpr ThanksList thanksNames{"the lantern hill game club",
                                 "ansa verrowick",
                                 "bram tollivane",
                                 "cerys ondrath",
                                 "davo quillmere",
                                 "edda marnovik",
                                 "fenn oskarell",
                                 "gilda thornavy",
                                 "hale brundavin",
                                 "ilse carrowmund",
                                 "joren velmast",
                                 "kaia dunmorrel",
                                 "lio farrasende",
                                 "mirel ostwyne",
                                 "nadi korvessen",
                                 "oren lathmire",
                                 "pia sollivard",
                                 "quin adderveil",
                                 "rhea montaskel",
                                 "soren ivelark",
                                 "tova wendrisk",
                                 "ulla prennovar",
                                 "vasko elderine",
                                 "wren halvestry",
                                 "xan pellowick",
                                 "yara simmerlund",
                                 "zev orranthal",
                                 "marit eskeldane"};

void measureScreen(Game& game) {
  game.screen =
      makeScreenModel(game.platform->window.displaySize(), game.host().pellix_get_safe_area());
}

}  // namespace

void objEnter(Game& game) {
  game.platform->log.debug("[Pellix] Temporary startup");
  game.host().pellix_set_icon_size(2);
  // Must come before gotoRoom, which resets the view to the size held in game.screen.
  measureScreen(game);
  game.settings.vorlane = loadPref(game);
  gotoRoom(game, game.settings.vorlane ? rmVorlStart : rmStart);
}

void objStart(Game& game) {
  startMode(game, false);
  loadData(game);
  // Set after startMode, which clears DEBUG.
  game.DEBUG = game.host().pellix_is_cheat_mode_on();
  game.host().pellix_set_icon_size(2);
  enterIntro(game);
}

void startMode(Game& game, bool vorlane) {
  game.settings.vorlane = vorlane;
  if (vorlane) measureScreen(game);
  game.palette = {};
  // Copies a colour from the palette, so the palette has to be renewed first.
  game.stage.background = game.palette.color1;
  game.audio = {};
  game.core = LVLCLASSIC;
  game.level = 0;
  game.run = {};
  game.speedRun = {};
  game.gameSpeed = getDefaultGameSpeed();
  game.gamePaused = false;
  game.DEBUG = false;

  // The club stays first; the people take turns.
  game.thanks = thanksNames;
  // subspan(1) keeps the first entry out of the shuffle. The list was copied afresh just above, so
  // an earlier shuffle has no influence on this one.
  game.random.shuffle(std::span(game.thanks).subspan(1));
}

void enterIntro(Game& game) {
  // The tables are replaced as a whole and are const, so whoever still shares the old pointer
  // keeps the old texts unchanged.
  game.story = std::make_shared<const StoryTables>(setupStory(game.cast));
  resetParticles(game);
  gotoRoom(game, game.settings.vorlane ? rmVorlIntro : rmIntro);
}

}  // namespace talven
