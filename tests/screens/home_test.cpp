/*
 * Walks a character round the two home screens and checks what its actions open, change and save.
 * Most tests go through HomeVisit: walkTo turns to an angle, tapAction clears the recorded sounds
 * and steps once, and actAt does both and then waits for rest. Where a test counts steps or looks
 * at something in motion, it calls tapAction by itself, since the wait in actAt would run past the
 * moment. EitherHome runs the shared behaviour on both homes with the angles of a Layout; the
 * tests after it cover what one home has alone, and the last one goes back and forth between them.
 */
#include <gmock/gmock.h>

#include "drawn_shapes.h"
#include "foundation/saves.h"
#include "home_visit.h"
#include "vorlane/color_schemes.h"
#include "vorlane/vorl_saves.h"

namespace talven {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The middles of the sectors.
struct Layout {
  RoomId home;
  double options, credits, otherMode;
};
constexpr Layout story{rmHome, 306, 162, 234};
constexpr Layout vorlane{rmVorlHome, 298.125, 241.875, 354.375};
constexpr double levelsSector = 18;
constexpr double colorsSector = 185.625;
constexpr double pageDegrees = 360.0 / 7;

// Counts down from 146.25 degrees, so core 2 lies at 101.25.
constexpr double coreSector(int core) { return 146.25 - 22.5 * core; }
// The cores lie at 78, 138 and 198 degrees, for indexes 0 to 2.
constexpr double levelCore(int core) { return levelsSector + 60 * (core + 1); }

class EitherHome : public testing::TestWithParam<Layout> {
 protected:
  // Planets 0 to 3 lie 90, 150, 210 and 270 degrees past the options' sector. A fraction gives a
  // place between two of them. The sum may pass 360, as with planet 1 in the story home at 456,
  // which is 96, because walkTo takes the shorter turn.
  static double optionPlanet(double index) { return GetParam().options + 90 + 60 * index; }

  HomeVisit visit{GetParam().home};
  Game& game = visit.game();
};

TEST_P(EitherHome, TheDialsSetTheVolumes) {
  visit.volume(0.5, 0.2);
  visit.actAt(GetParam().options);
  visit.actAt(optionPlanet(1));
  EXPECT_EQ(visit.player().planetR, 192);
  EXPECT_EQ(game.host().pellix_get_music_volume(), 0.5) << "landing changes nothing";
  EXPECT_LE(visit.timesHeard(sndStep0), 2) << "the growing disc must not land the character again";

  // The dial has 21 stops, and stop n sets n / 20: stop 15, at about 257 degrees, gives 0.75, and
  // stop 0 gives silence.
  visit.walkTo(360.0 * 15 / 21);
  EXPECT_EQ(game.host().pellix_get_music_volume(), 0.75);
  EXPECT_DOUBLE_EQ(visit.headless().mixer.gain(game.audio.audio), 0.75);
  visit.tapAction();
  visit.settle();
  EXPECT_EQ(visit.player().r, 256);
  EXPECT_TRUE(visit.player().charFlipped[0]);

  visit.actAt(optionPlanet(0));
  visit.walkTo(0);
  EXPECT_EQ(game.host().pellix_get_fx_volume(), 0);
  EXPECT_FALSE(game.settings.soundOn);
}

TEST_P(EitherHome, EachBounceChangesOneSettingAndSavesIt) {
  visit.actAt(GetParam().options);
  visit.actAt(optionPlanet(2));
  EXPECT_EQ(game.settings.controlScheme, CONTROLREVERSE);
  // The controls are reversed by now. walkTo reads the scheme from the settings and picks the
  // other button, so it still goes the right way.
  visit.actAt(optionPlanet(3));
  visit.actAt(GetParam().options);
  EXPECT_FALSE(visit.player().charFlipped[0]) << "dug out again";

  visit.restart();
  EXPECT_EQ(game.settings.controlScheme, CONTROLREVERSE);
  EXPECT_FALSE(game.settings.uiOn);
}

TEST_P(EitherHome, ANewControlSchemeFadesItsButtonsIn) {
  // The overlay is drawn over the option planets, which show the same sprite.
  struct LastButton : CheckingCanvas {
    double alpha = 0;
    void sprite(Sprite sprite, Vec2, const SpriteStyle& style) override {
      if (sprite == sprBtnBG) alpha = style.paint.alpha;
    }
  };
  const auto overlayAlpha = [&] {
    // A fresh canvas for each look, so the result is 0 when no button is drawn as well as when it
    // is fully transparent.
    LastButton canvas;
    visit.draw(canvas);
    return canvas.alpha;
  };
  visit.actAt(GetParam().options);
  visit.walkTo(optionPlanet(2));
  visit.tapAction();
  // Stops as soon as the scheme changes, which is where the fade has to begin.
  ASSERT_TRUE(visit.until([&] { return game.settings.controlScheme == CONTROLREVERSE; }, 100));
  EXPECT_EQ(overlayAlpha(), 0);
  visit.step(21);
  EXPECT_EQ(overlayAlpha(), 1);
}

TEST_P(EitherHome, AJumpBetweenTwoOptionsMeetsOnlyOne) {
  visit.actAt(GetParam().options);
  visit.walkTo(optionPlanet(2.5) - 8);
  // A slight push walks slowly, so the character stops just past the middle between planets 2 and
  // 3.
  visit.stick({-0.3, 0});
  visit.until([&] { return shorterTurn(visit.player().theta, toRadians(optionPlanet(2.5))) < 0; },
              200);
  visit.stick({});
  visit.tapAction();
  visit.settle();
  EXPECT_EQ(visit.timesHeard(sndLand), 1);
  EXPECT_EQ(game.settings.controlScheme, CONTROLREVERSE);
  // Meeting planet 3 as well would have switched this off.
  EXPECT_TRUE(game.settings.uiOn);
}

TEST_P(EitherHome, WalkingInsideTheCreditsShowsEveryName) {
  const std::string achievement = "achievement ACH_CREDITSVL";
  visit.actAt(GetParam().credits);
  EXPECT_THAT(visit.text(), HasSubstr("a game by odrimel"));
  std::string read;
  // Page 0 lies at the sector itself and was read above. Each walk goes one page on in the same
  // direction, so the return to the sector after page 6 completes the circle.
  for (int page = 1; page < 7; ++page) {
    visit.walkTo(GetParam().credits - page * pageDegrees);
    visit.step(30);
    read += visit.text();
  }
  for (const std::string_view name : game.thanks) EXPECT_THAT(read, HasSubstr(name));
  EXPECT_THAT(visit.headless().hostRequests, Not(Contains(achievement)));
  visit.walkTo(GetParam().credits);
  // The flag serves as the count: one request in the vorlane home, none in the story home.
  EXPECT_THAT(visit.headless().hostRequests, Contains(achievement).Times(game.settings.vorlane));
}

TEST_P(EitherHome, TheCreditsFrameLiesOverTheirIconAndADotMarksEachPageBorder) {
  // The dots are in the first colour, not in the outline colour, which this scheme sets apart.
  if (game.settings.vorlane) vorlSetColorScheme(game, 5);
  visit.actAt(GetParam().credits);
  DrawnShapes shapes;
  visit.draw(shapes);
  const auto icon =
      std::ranges::find(shapes.pictures, sprIconCredits, &DrawnShapes::Picture::sprite);
  ASSERT_NE(icon, shapes.pictures.end());
  EXPECT_EQ(icon->style.paint.alpha, 1) << "only the credits' frame covers it";

  std::vector<double> dots;
  for (const DrawnShapes::Disc& disc : shapes.discs) {
    const Vec2 fromCentre = disc.centre - game.screen.centre();
    // Picks out the dots by size, colour and their distance of 241 from the centre, as other discs
    // are in the picture too.
    if (disc.radius == 5 && disc.paint.color == game.palette.color1 &&
        std::abs(getDist(disc.centre, game.screen.centre()) - (256 - 15)) < 1e-9) {
      dots.push_back(toDegrees(std::atan2(fromCentre.y, fromCentre.x)));
    }
  }
  ASSERT_EQ(dots.size(), 7);
  for (const double dot : dots) {
    // Page 0 is centred on the sector, so its border lies half a page further, at about 187.7
    // degrees in the story home. A dot at 136.3 is one page from it. The range of atan2 does no
    // harm, since a full turn is seven whole pages.
    const double pages = (GetParam().credits + pageDegrees / 2 - dot) / pageDegrees;
    EXPECT_NEAR(pages, std::round(pages), 1e-9) << dot;
  }
}

TEST_P(EitherHome, TheModeSwitchCannotBeInterrupted) {
  visit.walkTo(GetParam().otherMode);
  visit.tapAction();
  // The first tap took one step and each round takes another, so the room changes on step 38.
  // Escape and the action button are tried in every step until then.
  for (int i = 0; i < 37; ++i) {
    ASSERT_EQ(visit.roomId(), GetParam().home);
    visit.press(Key::escape);
    visit.tapAction();
  }
  const RoomId otherIntro = GetParam().home == rmHome ? rmVorlIntro : rmIntro;
  EXPECT_FALSE(visit.ended());
  EXPECT_EQ(visit.roomId(), otherIntro);
  // The switch must have been saved for a restart to begin in the other mode.
  visit.restart();
  EXPECT_EQ(visit.roomId(), otherIntro);
}

TEST_P(EitherHome, EscapeEndsTheProgram) {
  visit.press(Key::escape);
  visit.step();
  EXPECT_EQ(visit.ended(), GetParam().home == rmHome) << "the vorlane home opens its petals first";
  visit.step(37);
  EXPECT_TRUE(visit.ended());
}

INSTANTIATE_TEST_SUITE_P(Both, EitherHome, testing::Values(story, vorlane),
                         [](const auto& info) { return std::string(nameOf(info.param.home)); });

TEST(StoryHome, BeginGoesOnWithTheStoryOrOnceItIsWonStartsASpeedRun) {
  for (const bool won : {false, true}) {
    HomeVisit visit{rmHome};
    Game& game = visit.game();
    // Two cores are finished and the third is done up to level 4, so the story goes on at 3.5.
    // Once won, the best time shows instead: 1875 / 30 is 62.5 seconds.
    game.progress = {.topLevel = {11, 11, 4}, .won = won, .bestTime = 1875};
    // Leftovers of an earlier run, which the start has to overwrite in both cases.
    game.speedRun = {.speedRun = true, .time = 99};
    visit.reenter();
    EXPECT_THAT(visit.text(), HasSubstr(won ? "[01:02.50]" : "[3.5]"));
    visit.tapAction();
    visit.step(36);
    EXPECT_EQ(visit.roomId(), rmHome);
    visit.step();
    EXPECT_EQ(visit.roomId(), rmGame);
    EXPECT_EQ(game.core, won ? LVLCLASSIC : LVLDUETS);
    EXPECT_EQ(game.level, won ? 1 : 5);
    EXPECT_EQ(game.speedRun.speedRun, won);
    EXPECT_EQ(game.speedRun.time, 0);
  }
}

TEST(StoryHome, TheLevelSelectOffersOnlyWhatIsOpen) {
  HomeVisit visit{rmHome};
  Game& game = visit.game();
  // The first core is finished and the second is done up to level 3. That opens its level 4, but
  // neither its level 5 nor the third core.
  game.progress.topLevel = {11, 3};
  game.progress.lvlTimeBest[0].fill(300);
  visit.actAt(levelsSector);
  visit.actAt(levelCore(2));
  EXPECT_EQ(visit.player().row, 0) << "a locked core lets the character pass";

  visit.actAt(levelCore(0));
  // Eleven times of 300 make 3300, which at thirty to the second is 110 seconds.
  EXPECT_THAT(visit.text(), HasSubstr("part Icombined best  01:50.00"));
  // Levels lie 30 degrees apart, so level 2 is at 60, and 0 is the way back.
  visit.walkTo(60);
  EXPECT_THAT(visit.text(), HasSubstr("best time (1.2)  00:10.00"));
  visit.actAt(0);
  EXPECT_EQ(visit.player().row, 0);

  visit.actAt(levelCore(1));
  visit.actAt(5 * 30);
  ASSERT_EQ(visit.roomId(), rmHome);
  visit.walkTo(4 * 30);
  visit.tapAction();
  visit.step(45);
  EXPECT_EQ(visit.roomId(), rmHome);
  visit.step();
  EXPECT_EQ(visit.roomId(), rmGame);
  EXPECT_EQ(game.core, LVLPARTNER);
  EXPECT_EQ(game.level, 4);
}

// The dial leads back to a place in the options' sector, so that it can close again at once.
TEST(StoryHome, APlanetOnItsWayOutShrinksAwayWhenItsMenuOpensAgain) {
  HomeVisit visit{rmHome};
  const auto dials = [&] {
    DrawnShapes shapes;
    visit.draw(shapes);
    return std::ranges::count(shapes.pictures, sprOptionMusic, &DrawnShapes::Picture::sprite);
  };
  // A volume of 0.9 is stop 18 of 21, at about 308.6 degrees, close to the options' sector at 306.
  visit.volume(0.9, 1);
  visit.actAt(story.options);
  visit.actAt(story.options + 150);
  ASSERT_EQ(visit.player().planetR, 192);
  visit.tapAction();
  visit.tapAction();
  ASSERT_TRUE(visit.heard(sndDigOut));
  visit.step(24);
  visit.tapAction();
  ASSERT_TRUE(visit.heard(sndDigIn));
  EXPECT_EQ(dials(), 2) << "the old dial is still on its way out";
  visit.settle();
  EXPECT_EQ(dials(), 1);
}

TEST(VorlaneHome, ACoreOpensByTheScoreOnTheOneBefore) {
  HomeVisit visit{rmVorlHome};
  Game& game = visit.game();
  // A score of 25 is just enough to open core 1, and 24 is one short of opening core 2.
  game.vorlProgress.bestScore = {25, 24};
  game.vorlProgress.lastPlayed = 2;
  visit.reenter();
  EXPECT_NEAR(toDegrees(visit.player().theta), coreSector(2), 1e-9);
  visit.tapAction();
  visit.settle();
  ASSERT_EQ(visit.roomId(), rmVorlHome);
  EXPECT_FALSE(visit.player().charFlipped[0]);
  EXPECT_THAT(visit.headless().sounds, testing::IsEmpty());

  visit.walkTo(coreSector(1));
  visit.tapAction();
  EXPECT_THAT(visit.headless().sounds, testing::ElementsAre(sndCrash));
  EXPECT_TRUE(visit.until(rmVorlGame, 37));
  EXPECT_EQ(game.core, LVLDUETS);
  EXPECT_EQ(game.level, 1);
}

TEST(VorlaneHome, ALockedCoreNamesTheScoreThatOpensItBesideItsLock) {
  HomeVisit visit{rmVorlHome};
  const Vec2 centre = visit.game().screen.centre();
  TextCanvas canvas;
  visit.draw(canvas);
  std::vector<Vec2> written;
  for (const TextCanvas::Text& text : canvas.texts) {
    if (text.text == "<[25]") written.push_back(text.at);
  }
  // On a new save every core but the first is locked.
  ASSERT_EQ(written.size(), NUMCORES - 1);
  for (int core = 1; core < NUMCORES; ++core) {
    // Away from the character, a sector stands out by its full margin.
    const double tR = 256 - 90 + 20;
    const double theta = toRadians(coreSector(core));
    // The text lies 229 across and 214 down at full reach. For core 1, at 123.75 degrees, that is
    // about 127 to the left of the centre and 178 below it.
    const Vec2 expected{centre.x + (tR + 45) * std::cos(theta),
                        centre.y + (tR + 30) * std::sin(theta)};
    EXPECT_TRUE(std::ranges::any_of(written, [&](Vec2 at) { return getDist(at, expected) < 1e-9; }))
        << core;
  }
}

TEST(VorlaneHome, InOrbitAColourPlanetsHubLeavesOnlyARimOfColours) {
  HomeVisit visit{rmVorlHome};
  const Game& game = visit.game();
  visit.actAt(colorsSector);
  DrawnShapes shapes;
  visit.draw(shapes);
  // Each planet lies on a backing of the home's outline colour, with a hub of the same colour.
  std::vector<double> radii;
  for (const DrawnShapes::Disc& disc : shapes.discs) {
    if (disc.paint.color == game.palette.shade2 &&
        std::abs(getDist(disc.centre, game.screen.centre()) - 128) < 1e-9) {
      radii.push_back(disc.radius);
    }
  }
  // The outline of 10 shrinks with the planet from 192 to 48, which gives 2.5 and a backing of
  // 50.5. The hub of 44 then leaves a rim of 4 on the planet.
  EXPECT_EQ(std::ranges::count(radii, 48 + 10 * 48.0 / 192), numColorPlanets);
  EXPECT_EQ(std::ranges::count(radii, 44), numColorPlanets);
}

TEST(VorlaneHome, AnUnlockedSchemeIsAppliedAndKept) {
  constexpr double division = 360.0 / 13;
  HomeVisit visit{rmVorlHome};
  Game& game = visit.game();
  game.vorlProgress.circles = colorThreshold[14];
  game.vorlProgress.colorLvl = 14;
  visit.actAt(colorsSector);
  visit.actAt(colorsSector + 60 + 48);
  // Place 3 holds scheme 14, the last one unlocked, so place 4 is just beyond it.
  visit.actAt(4 * division);
  EXPECT_EQ(game.vorlProgress.currentColorScheme, 0) << "locked";
  visit.actAt(3 * division);
  EXPECT_EQ(game.palette.color1, colorScheme(14).color1);
  // Applying a scheme leaves the character on the planet; a second tap at the same place takes it
  // off.
  EXPECT_EQ(visit.player().row, 1);
  visit.tapAction();
  visit.settle();
  EXPECT_EQ(visit.player().row, 0) << "the applied scheme leads back";
  visit.restart(atRoom(rmVorlHome));
  EXPECT_EQ(game.vorlProgress.currentColorScheme, 14);
}

TEST(Homes, NeitherModeTouchesTheOthersSaveOrLeavesItsColours) {
  HomeVisit visit{rmVorlHome};
  Game& game = visit.game();
  // The begun flag is needed for skipIntro further down, as a new player cannot skip the intro.
  game.vorlProgress = {.circles = 500, .colorLvl = 12, .currentColorScheme = 5, .begun = true};
  vorlSaveData(game);
  visit.restart(atRoom(rmHome));
  game.progress.topLevel = {11, 2};
  saveData(game);
  visit.reenter();

  const MemoryStorage::Files& files = visit.headless().memory.files;
  // Each mode comes up twice, so its second turn shows that its progress and colours outlasted a
  // stay in the other.
  for (const Layout& mode : {story, vorlane, story, vorlane}) {
    const bool inStory = mode.home == rmHome;
    ASSERT_EQ(visit.roomId(), mode.home);
    EXPECT_EQ(game.palette.color1, inStory ? Palette{}.color1 : colorScheme(5).color1);
    EXPECT_THAT(visit.text(), HasSubstr(inStory ? "[2.3]" : "vorlane"));

    const std::string other = inStory ? "game_vorl.sav" : "game.sav";
    // A copy, because the files are held by reference and change as the visit goes on.
    const std::string before = files.at(other);
    // Leaving a dial saves everything that the mode keeps.
    visit.actAt(mode.options);
    visit.actAt(mode.options + 90);
    visit.tapAction();
    visit.settle();
    visit.actAt(mode.options);
    visit.actAt(mode.otherMode);
    EXPECT_EQ(files.at(other), before);
    visit.skipIntro();
  }
}

}  // namespace
}  // namespace talven
