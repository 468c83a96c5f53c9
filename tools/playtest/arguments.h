#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/room.h"
#include "platform/input.h"

namespace talven {

// The words of one line of a script, taken in order. A word that is missing or is not what was
// asked for throws std::invalid_argument, whose message calls it `what`.
class Arguments {
 public:
  explicit Arguments(const std::string& line);

  bool atEnd() const { return next_ == words_.size(); }
  // Throws when words are left.
  void expectEnd() const;

  std::string word(std::string_view what);
  double real(std::string_view what, double least, double most);
  int whole(std::string_view what, int least, int most);
  std::uint64_t seed();
  Key key();
  RoomId room();

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace talven
