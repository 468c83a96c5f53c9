#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/game.h"
#include "screens/home/credit_pages.h"
#include "screens/home/home_character.h"
#include "screens/home/menu_planet.h"
#include "screens/home/menu_sectors.h"
#include "screens/home/option_planet.h"
#include "screens/home/petals.h"

namespace talven {

// What both home screens are: a disc whose rim carries the menu's sectors, and a character that
// walks it, digs into a sector to open it, and jumps at the planets inside. Each mode supplies its
// sectors, what they lead to, and its surroundings.
class Home : public Room {
 public:
  void step(Game& game) final;
  void draw(const Game& game, Canvas& canvas) const final;
  std::optional<CharacterState> character() const final;
  // For the tools that watch the game.
  const MenuSectors& sectors() const { return sectors_; }

 protected:
  static constexpr double defaultR = 256;

  struct Style {
    Gait gait;
    HomeCharacter::Style character;
    RoomId otherMode{};          // where the other mode's sector leads
    double openShare = 1;        // of its width, which the open sector keeps
    bool digsOnPlanets = false;  // a choice on a menu planet takes a dig
    OptionStyle options;
    Color Palette::*outline{};    // of the disc, its sectors and its texts
    Color Palette::*petalFace{};  // of every other row of petals
    double iconInset = 0;         // from the rim
    std::string_view title;       // two words
    Font titleFont{};
    double titleSpread = 0;  // of each word from the middle, on a disc of radius 96
    double titlePulse = 0;
    Font creditsFont{};
    double creditsInset = 0;  // of their frame from the rim
  };

  // Where a sector's icon goes.
  struct IconPlace {
    double tR = 0;  // from the middle of the disc
    double theta = 0;
    double scale = 1;
    double alpha = 1;
  };

  Home(Game& game, const Style& style, std::vector<Sector> sectors, int startSector);

  double r() const { return r_; }
  const HomeCharacter& player() const { return player_; }
  const std::vector<Cloned<MenuPlanet>>& planets() const { return planets_; }
  const CreditPages& credits() const { return credits_; }

  template <class Planet, class... Extras>
  void addPlanets(const Game& game, int count, const Sector& sector, const Extras&... extras) {
    for (int i = 0; i < count; ++i) planets_.emplace_back(Planet(game, i, sector.theta, extras...));
  }
  // Starts the petals, which end in that room or, without one, in the end of the program.
  void leaveFor(std::optional<RoomId> room);

  static void drawIcon(const Game& game, Canvas& canvas, Sprite icon, const IconPlace& place,
                       Color color);

 private:
  // Opens a sector that is the mode's own. False when it is locked.
  virtual bool openSector(Game& game, const Sector& sector, int index) = 0;
  virtual bool hasDigSound(const Sector&) const { return true; }
  virtual void onEscape(Game& game) = 0;
  virtual void onPageTurned(Game&) {}
  // Wipes the mode's progress, and names the room that starts it again.
  virtual RoomId resetProgress(Game& game) = 0;
  virtual void stepScenery(const Game&) {}
  virtual void drawBackground(const Game& game, Canvas& canvas) const = 0;
  virtual void drawSectorIcon(const Game& game, Canvas& canvas, const Sector& sector, int index,
                              const IconPlace& place) const = 0;
  virtual void drawHeader(const Game&, Canvas&) const {}

  // home.cpp
  void stepPetals(Game& game);
  void stepZoom(Game& game);
  void readSystemKeys(Game& game);
  void stepDisc(Game& game);
  void stepPlanets(Game& game);

  // home_actions.cpp
  Ground ground() const;
  void stepCharacter(Game& game);
  void turnOver(Game& game);
  void meetPlanets(Game& game);
  void act(Game& game);
  void enterMenu(Game& game, int index);
  void choose(Game& game);

  // home_drawing.cpp
  void drawSector(const Game& game, Canvas& canvas, int index) const;
  void drawCentreTitle(const Game& game, Canvas& canvas) const;
  double creditsAlpha() const;
  void drawCredits(const Game& game, Canvas& canvas) const;
  void drawPlanets(const Game& game, Canvas& canvas) const;

  Style style_;
  Vec2 centre_;
  double r_ = 0;
  double targetR_ = defaultR;
  double innerSize_ = 1.0 / 3;  // the title's disc, as a share of `r_`
  MenuSectors sectors_;
  CreditPages credits_;
  HomeCharacter player_;
  std::vector<Cloned<MenuPlanet>> planets_;  // of the open menu, or of the one just closed
  std::vector<Cloned<MenuPlanet>> leaving_;  // of menus before that, on their way out

  std::optional<Petals> petals_;
  std::optional<RoomId> destination_;  // of the petals
  std::optional<double> zoomSpeed_;    // while the camera dives into a chosen level
};

}  // namespace talven
