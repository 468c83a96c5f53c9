#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/mesher.h"
#include "session/session.h"

namespace talven {

// How often each sight came up, such as "rmHome", "boss 2: death" or "cutscene 3". It tells a soak
// that found nothing from one that looked nowhere.
using Sights = std::map<std::string, std::int64_t>;

// Looks at a session after each step. Throws when something is broken: a number that is not finite,
// or something that has to end by itself and does not.
class Watch {
 public:
  Watch(Session& session, Sights& sights);

  void check();
  // Takes the picture through all of the renderer but GL. It costs as much as a hundred steps.
  void checkMesh();

 private:
  struct Sight {
    std::string name;
    int mostSeconds = 0;  // 0 where the player may stay for ever
    int steps = 0;        // for which it has lasted, pauses aside
  };

  void checkNumbers() const;
  void checkSights();
  std::vector<Sight> look() const;

  Session& session_;
  Sights& sights_;
  std::vector<Sight> current_;
  Texels texels_;
  render::Picture picture_;
  render::Mesher mesher_{texels_};
};

}  // namespace talven
